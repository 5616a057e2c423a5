#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace engine {

struct Light {
  /// The way it shines.
  Vector3 direction{0.45f, -0.75f, 0.48f};
  /// These multiply the colours of lit and of shaded faces.
  Color lit{1, 0.99f, 0.95f};
  Color shade{0.64f, 0.62f, 0.8f};
  /// Added along the edges of toon models.
  Color rim{0.3f, 0.3f, 0.36f};
  FIELDS(direction, lit, shade, rim)
};

/// A scene's light. The active scene's holds, else the one enabled last, else the defaults.
class Lighting final : public Component, public Light {
 public:
  static Light Current();

 private:
  void WhenEnabled() override;
  void WhenDisabled() override;
};

}  // namespace engine
