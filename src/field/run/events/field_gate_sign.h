#pragma once

#include "frame/vocabulary.h"

namespace ui {
class FieldInteractionPanel;
}

namespace field {

/// A gate's sign, which stays below the run's top bar. The camera may bring the gates up under the bar, and then the
/// sign steps down the screen toward its gate, by no more than its own height, and back up once there is room.
class FieldGateSign final : public Component {
 public:
  /// How far below its place it stands now, in world units.
  float Drop() const { return drop; }

  static constexpr float MaxDrop = 2.5f;
  /// In pixels of the screen, between the sign's top and the bar.
  static constexpr float Gap = 6;

 private:
  void WhenStarted() override { place = GetNode().LocalPosition(); }
  void AfterFrame() override;
  /// Where its letters reach up to on the screen, in pixels from the bottom.
  std::optional<float> Top() const;

  Vector3 place;
  float drop = 0;
  Ref<ui::FieldInteractionPanel> hud;
};

}  // namespace field
