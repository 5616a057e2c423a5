/*
 * Borrows a text from the container while a label shows; each label, whether replaced or faded
 * out, goes back through Destroy.
 */
#include "field/run/pickups/field_drop_item_ui_controller.h"

#include "field/run/worldui/field_object_ui_container.h"
#include "field/run/worldui/field_object_ui_following_text.h"

namespace field {

void FieldDropItemUIController::ShowFollowingText(std::string_view text, Ref<Node> point) {
  Destroy();
  uiText = container->ReleaseFollowingText();
  uiText->Init(point, text);
  uiText->GetNode().SetLocalScale(Vector3::One);
  uiText->Show();
}

void FieldDropItemUIController::FadeoutFollowingText() {
  if (uiText) uiText->Fadeout(Bind(&FieldDropItemUIController::Destroy));
}

void FieldDropItemUIController::Destroy() {
  if (!uiText || !container || container->IsDestroied()) return;
  uiText->Hide();
  // Clearing uiText in the same step makes a second call stop at the check above, so no text is
  // returned twice.
  container->RetainFollowingText(std::exchange(uiText, nullptr));
}

}  // namespace field
