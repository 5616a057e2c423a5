#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {

/// A component that makes a tween from what its template says.
class TweenComponent : public Component {
 public:
  virtual Tween CreateTween() = 0;
};

/// One tween of its own node, for a sequence to play. Give exactly one of the four end values.
class TweenAnimation final : public TweenComponent {
 public:
  Tween CreateTween() override;

 private:
  Tween CreateChange() const;

  /// The anchored position of an interface node, and the local position of any other.
  std::optional<Vector3> moveTo;
  std::optional<Vector3> scaleTo;
  std::optional<Vector3> rotateTo;
  /// The alpha of the node's canvas group.
  std::optional<float> fadeTo;
  float duration = 1;
  float delay = 0;
  Ease ease = Ease::OutQuad;
  bool isRelative = false;
  FIELDS(moveTo, scaleTo, rotateTo, fadeTo, duration, delay, ease, isRelative)
};

}  // namespace engine
