/*
 * Keeps one yes/no window for its owner: Create builds it, Ask fills it with the question and
 * Destroy gives it back. Create has to come before Ask, which uses the window unchecked, while
 * Destroy may be called twice.
 */
#include "ui/runscreens/menus/go_home_dialog.h"

#include "data/master/ids/run_screen_ids.h"
#include "ui/dialogs/common/pop_common_window.h"

namespace ui {

void GoHomeDialog::Create(const Container& container, int siblingIndex) {
  popWindow = UIManager::Instance()->CreateUIWidget<PopCommonWindow>(container, siblingIndex);
  popWindow->Init();
  popWindow->HideCloseButton();
}

void GoHomeDialog::Ask(Action<> onYes) {
  // The handler holds its own reference to the window, and silences both buttons before onYes, so
  // one question gets one yes.
  const auto confirm = [dialog = popWindow, onYes] {
    dialog->UnregisterClickYesButtonFunction();
    dialog->UnregisterClickNoButtonFunction();
    onYes();
  };
  popWindow->StartYesNoWindow(TextId::GoHome, confirm, TextId::GoHomeTitle);
  popWindow->HideCloseButton();
  popWindow->PreventClosingWindowForYesButton();
}

void GoHomeDialog::Destroy() {
  if (!popWindow) return;
  popWindow->ButtonEventClear();
  UIManager::Instance()->DestroyUIWidget(std::exchange(popWindow, nullptr));
}

}  // namespace ui
