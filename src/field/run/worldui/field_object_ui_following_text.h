#pragma once

#include <optional>
#include <string_view>

#include "field/run/worldui/field_object_ui_widget.h"

namespace engine {
class Text;
}

namespace field {

/// The name over a dropped item. Pooled by the in-world container. A label of an item by a side wall slides inwards
/// as far as it takes to show it whole, and one that would cover the hero stands above him instead (below him when
/// there is no room above); the container keeps labels off each other.
class FieldObjectUIFollowingText final : public FieldObjectUIFollower {
 public:
  static constexpr float FadeoutDuration = 0.3f;
  /// Layout units kept free between a label and the screen's side.
  static constexpr float ScreenMargin = 16;

  FieldObjectUIFollowingText() : FieldObjectUIFollower(FadeoutDuration) {}

  void Init(Ref<Node> followObject, std::string_view text);
  void Show() { GetNode().SetActive(true); }
  void Hide() { GetNode().SetActive(false); }
  void SetTransparency(float alpha) override;
  /// Moves up or down out of that part of its layer, given in its layer's units from the middle.
  void KeepClearOf(const Rect& area);
  /// What it shows, in its layer's units from the middle.
  Rect Area() const;
  /// Where it may step to: the screen within its margins, and wherever it stands already; none while it shows
  /// nowhere on the screen.
  std::optional<Rect> Room() const;
  /// Until its item next moves it.
  void StepBy(Vector2 move);

 private:
  void PlaceOver(Vector3 worldPos) override;
  void KeepWithinScreen();

  Ref<Text> textMesh;
  FIELDS(textMesh)
};

}  // namespace field
