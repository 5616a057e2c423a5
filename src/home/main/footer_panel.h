#pragma once

#include "engine/tween/tween.h"
#include "home/home_screen_type.h"
#include "ui/toolkit/ui_control_base.h"

namespace engine {
class CanvasGroup;
}

namespace home {

/// The bar of five tabs across the bottom of the home. It starts hidden.
class FooterPanel : public UIControlBase {
 public:
  using UIControlBase::Init;
  void Init(Action<> onHomeButtonClickedFunc, Action<> onEditButtonClickedFunc, Action<> onEquipmentButtonClickedFunc,
            Action<> onGachaButtonClickedFunc, Action<> onShopButtonClickedFunc);

  /// Acts as a tap on that tab, unless it is the chosen one.
  void ToggleChange(FooterButtonType type);
  void EnableButtons() { SetInteractable(true); }
  void DisabledButtons() { SetInteractable(false); }

  void ShowFooter();
  void HideFooter();

 private:
  static constexpr std::size_t TabCount = 5;

  void EachFrame() override;
  void SetInteractable(bool isInteractable);

  /// By `FooterButtonType`.
  std::array<Ref<Toggle>, TabCount> footerButtons;
  Ref<CanvasGroup> canvasGroup;
  FIELDS(footerButtons, canvasGroup)

  Vector2 initAnchoredPos;
  Tween animationSequence;
  std::size_t chosenTab = 0;
};

}  // namespace home
