#include "ui/runscreens/menus/field_go_shop_window.h"

#include "engine/ui/controls/button.h"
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
  // TODO: in place of leaving, make a HomeShopPanel on top of the base container: Init(leave, gemOnly true),
  // EnableBackPanel() and EnableBackButton(leave).
  leave();
}

void FieldGoShopWindow::CloseShop() {
  // TODO: if there is a shopPanel: its Destroy(), then DestroyUIWidget.
}

void FieldGoShopWindow::Leave(Action<> onLeft) {
  CloseShop();
  inAnimationSequence->DOKill();
  outAnimationSequence->RegisterCompletedCallback(std::move(onLeft));
  outAnimationSequence->DOPlay();
}

}  // namespace ui
