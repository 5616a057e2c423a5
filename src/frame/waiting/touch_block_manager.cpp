/*
 * Owns the one touch panel in the popup container and passes calls on to it, while the panel
 * itself keeps the blocks. `Initialize` must come before `BeginMask`, which uses the panel
 * unchecked; the calls that end blocks do nothing without a panel.
 */
#include "frame/waiting/touch_block_manager.h"

#include "engine/scene/component_type.h"
#include "frame/widgets/ui_manager.h"
#include "ui/toolkit/touch_block_panel.h"

namespace frame {

REGISTER_COMPONENT(TouchBlockManager)

void TouchBlockManager::Initialize() {
  if (fullScreenTouchMask) return;
  const auto widgets = UIManager::Instance();
  fullScreenTouchMask = widgets->CreateUIWidget<ui::TouchBlockPanel>(widgets->PopupContainer());
  fullScreenTouchMask->Init();
}

void TouchBlockManager::Destroy() {
  if (!fullScreenTouchMask) return;
  fullScreenTouchMask->Destroy();
  // The member is emptied before the widget's remove step begins, so calls that arrive during it
  // already find no panel.
  UIManager::Instance()->DestroyUIWidget(std::exchange(fullScreenTouchMask, nullptr));
}

TouchBlockHandle TouchBlockManager::BeginMask(int releaseCount, float releaseTimer, Action<> endCallback) {
  return fullScreenTouchMask->Begin(releaseCount, releaseTimer, std::move(endCallback));
}

// A block's owner may outlive the panel during a soft restart; its block is gone then.

void TouchBlockManager::EndMask(TouchBlockHandle handle) {
  if (fullScreenTouchMask) fullScreenTouchMask->End(handle);
}

void TouchBlockManager::ResetMask(TouchBlockHandle handle) {
  if (fullScreenTouchMask) fullScreenTouchMask->Reset(handle);
}

void TouchBlockManager::ClearMask() {
  if (fullScreenTouchMask) fullScreenTouchMask->Clear();
}

}  // namespace frame
