#pragma once

#include <string_view>

#include "field/run/worldui/field_object_ui_controller.h"

namespace field {

class FieldObjectUIFollowingText;

/// The label of a dropped item. It stands on the pickup's node.
class FieldDropItemUIController final : public FieldObjectUIController {
 public:
  void Init(Ref<FieldObjectUIContainer> uiContainer) { InitCommon(uiContainer); }
  /// Replaces the label that it has, even one that is fading.
  void ShowFollowingText(std::string_view text, Ref<Node> point);
  /// Fades the label, and then gives it back.
  void FadeoutFollowingText();
  void Destroy() override;

 private:
  Ref<FieldObjectUIFollowingText> uiText;
};

}  // namespace field
