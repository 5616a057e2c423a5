/*
 * Passes taps on the tabs to the functions given to Init, and slides the bar in and out. A tab's
 * function stores chosenTab before it runs the action, and EachFrame switches that tab on again
 * without a notification. ShowFooter and HideFooter share one tween.
 */
#include "home/main/footer_panel.h"

#include "engine/scene/component_type.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/toggle.h"
#include "ui/toolkit/transitions/do_tween_module.h"

namespace home {

REGISTER_COMPONENT(FooterPanel)

namespace {

constexpr float SlideSeconds = 0.3f;
constexpr float SlideLength = 80;

}  // namespace

void FooterPanel::Init(Action<> onHomeButtonClickedFunc, Action<> onEditButtonClickedFunc,
                       Action<> onEquipmentButtonClickedFunc, Action<> onGachaButtonClickedFunc,
                       Action<> onShopButtonClickedFunc) {
  // The resting place, which ShowFooter restores before it slides the bar in.
  initAnchoredPos = GetRect().AnchoredPosition();
  const std::array actions{onHomeButtonClickedFunc, onEditButtonClickedFunc, onEquipmentButtonClickedFunc,
                           onGachaButtonClickedFunc, onShopButtonClickedFunc};
  for (std::size_t tab = 0; tab < TabCount; ++tab) {
    // Each function keeps its own copy of the action, since the array ends with Init.
    RegisterToggleFunction(footerButtons[tab], [this, tab, action = actions[tab]] {
      chosenTab = tab;
      action();
    });
  }
  GetNode().SetActive(false);
  UIControlBase::Init();
}

void FooterPanel::EachFrame() {
  // A refused tap leaves every tab of the group off.
  footerButtons[chosenTab]->SetOnWithoutNotify(true);
}

void FooterPanel::ToggleChange(FooterButtonType type) { footerButtons.at(static_cast<std::size_t>(type))->SetOn(true); }

void FooterPanel::SetInteractable(bool isInteractable) {
  for (const auto& button : footerButtons) button->SetInteractable(isInteractable);
}

void FooterPanel::ShowFooter() {
  // A slide still running is brought to its end first, so that the check below sees the state it
  // leaves and not one from the middle of the movement.
  animationSequence.Complete();
  if (GetNode().IsActiveSelf()) return;
  GetRect().SetAnchoredPosition(initAnchoredPos);
  animationSequence =
      DOTweenModule::FadeSlideIn(TweenDirection::DOWN, GetRect(), *canvasGroup, nullptr, SlideSeconds, 0, SlideLength);
}

void FooterPanel::HideFooter() {
  animationSequence.Complete();
  if (!GetNode().IsActiveSelf()) return;
  animationSequence =
      DOTweenModule::FadeSlideOut(TweenDirection::DOWN, GetRect(), *canvasGroup, nullptr, SlideSeconds, 0, SlideLength);
}

}  // namespace home
