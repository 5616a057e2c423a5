/*
 * Offers a way into a gem-only shop panel and back to the window that opened this one. The back
 * button and the shop's own exit both go through Leave, which closes the shop, plays the closing
 * animation and runs the chosen callback only when that has completed. The end of the opening
 * animation sets canClick and the first press spends it, so a double press cannot open two shops
 * or leave twice.
 */
#include "ui/runscreens/menus/field_go_shop_window.h"

#include "engine/scene/component_type.h"
#include "engine/ui/controls/button.h"
#include "frame/widgets/ui_manager.h"
#include "home/shop/home_shop_panel.h"
#include "ui/toolkit/transitions/do_tween_sequence.h"

namespace ui {

REGISTER_COMPONENT(FieldGoShopWindow)

void FieldGoShopWindow::Init(Action<> onShopItemBought, Action<> onBackButtonClicked) {
  buyCallback = std::move(onShopItemBought);
  goBackCallback = std::move(onBackButtonClicked);
  RegisterClickFunction(goShopButton, [this] {
    if (std::exchange(canClick, false)) OpenShop();
  });
  RegisterClickFunction(goBackButton, [this] {
    if (std::exchange(canClick, false)) Leave(goBackCallback);
  });
  canClick = false;
  inAnimationSequence->RegisterCompletedCallback(Bind([this] { canClick = true; }));
  inAnimationSequence->DOPlay();
  UIControlBase::Init();
}

void FieldGoShopWindow::ButtonEventClear() {
  inAnimationSequence->DOKill();
  outAnimationSequence->DOKill();
  CloseShop();
  UIControlBase::ButtonEventClear();
}

void FieldGoShopWindow::OpenShop() {
  const Action<> leave = Bind([this] { Leave(buyCallback); });
  shopPanel = UIManager::Instance()->CreateUIWidget<home::HomeShopPanel>();
  shopPanel->Init(leave, /*gemOnly=*/true);
  shopPanel->EnableBackPanel();
  shopPanel->EnableBackButton(leave);
}

void FieldGoShopWindow::CloseShop() {
  // Leave and ButtonEventClear both come here, whether or not the shop was ever opened.
  if (!shopPanel) return;
  shopPanel->Destroy();
  UIManager::Instance()->DestroyUIWidget(std::exchange(shopPanel, nullptr));
}

void FieldGoShopWindow::Leave(Action<> onLeft) {
  CloseShop();
  inAnimationSequence->DOKill();
  outAnimationSequence->RegisterCompletedCallback(std::move(onLeft));
  outAnimationSequence->DOPlay();
}

}  // namespace ui
