/*
 * Binds the close button to Destroy, switches that button's node on and off, and writes the two
 * texts; closing hands the window to UIManager for removal and then clears its button events.
 */
#include "devtools/debugmenu/debug_scroll_window.h"

#include "engine/scene/component_type.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "frame/widgets/ui_manager.h"

namespace devtools {

REGISTER_COMPONENT(DebugScrollWindow)

void DebugScrollWindow::Init(Action<> initializedCallback) {
  RegisterClickFunction(closeButton, [this] { Destroy(); });
  UIControlBase::Init(std::move(initializedCallback));
}

void DebugScrollWindow::ShowCloseButton() { closeButton->GetNode().SetActive(true); }
void DebugScrollWindow::HideCloseButton() { closeButton->GetNode().SetActive(false); }

void DebugScrollWindow::SetText(std::optional<std::string_view> descriptionString,
                                std::optional<std::string_view> titleString) {
  // An empty string is still written and blanks the text; only nullopt skips the write.
  if (descriptionString) descriptionText->SetText(*descriptionString);
  if (titleString) titleText->SetText(*titleString);
}

void DebugScrollWindow::Destroy() {
  UIManager::Instance()->DestroyUIWidget(Ref<UIWidget>(this));
  ButtonEventClear();
}

}  // namespace devtools
