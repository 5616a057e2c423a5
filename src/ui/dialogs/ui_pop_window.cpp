/*
 * Hands out the shared dialogs from a table of slots, which `Get` fills on first use, and destroys
 * them together on request.
 */
#include "ui/dialogs/ui_pop_window.h"

#include "engine/core/per_boot.h"
#include "ui/dialogs/common/pop_common_error_window.h"
#include "ui/dialogs/common/pop_common_scroll_button_window.h"
#include "ui/dialogs/common/pop_common_scroll_window.h"
#include "ui/dialogs/common/pop_common_window.h"

namespace ui {

PerBoot<std::array<UIPopWindow::Slot, UIPopWindow::SlotCount>> UIPopWindow::slots;

Ref<PopCommonWindow> UIPopWindow::PopCommonInstance() { return Get<PopCommonWindow>(PopCommon); }
Ref<PopCommonErrorWindow> UIPopWindow::PopErrorInstance() { return Get<PopCommonErrorWindow>(PopError); }

Ref<PopCommonScrollWindow> UIPopWindow::PopCommonScrollInstance() {
  return Get<PopCommonScrollWindow>(PopCommonScroll);
}

Ref<PopCommonScrollButtonWindow> UIPopWindow::PopCommonScrollButtonInstance() {
  return Get<PopCommonScrollButtonWindow>(PopCommonScrollButton, Container::ContainerType::Base);
}

void UIPopWindow::DestroyPopWindows() {
  for (Slot& slot : *slots) {
    // The slot is emptied before its dialog is destroyed, so a request made meanwhile cannot get
    // the dying one. If the dialog was already removed, emptying the slot is all that happens.
    const Slot emptied = std::exchange(slot, {});
    if (!emptied.IsFilled()) continue;
    emptied.destroy();
    UIManager::Instance()->DestroyUIWidget(emptied.dialog);
  }
}

}  // namespace ui
