#pragma once

#include "ui/toolkit/ui_control_base.h"

namespace home {
class HomeShopPanel;
}

namespace ui {

class DOTweenSequence;

/// Tells a player that there are too few gems for a continue, and leads to the shop and back.
class FieldGoShopWindow final : public UIControlBase {
 public:
  using UIControlBase::Init;
  /// The first callback runs after any visit to the shop, with or without a purchase.
  void Init(Action<> onShopItemBought, Action<> onBackButtonClicked);
  void ButtonEventClear() override;

 private:
  void OpenShop();
  void CloseShop();
  void Leave(Action<> onLeft);

  Ref<Button> goBackButton, goShopButton;
  Ref<DOTweenSequence> inAnimationSequence, outAnimationSequence;
  FIELDS(goBackButton, goShopButton, inAnimationSequence, outAnimationSequence)

  Action<> goBackCallback, buyCallback;
  Ref<home::HomeShopPanel> shopPanel;
  bool canClick = false;
};

}  // namespace ui
