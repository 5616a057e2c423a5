/*
 * Shows a consent dialog whose frame, buttons and fades serve both kinds; only the type and the
 * texts differ. A start restores the frame, binds the three actions, forgets the close callback
 * and fades in. Taps count only while `canClick` is set, which is between the fades.
 */
#include "ui/dialogs/title/terms_and_privacy_window.h"

#include "data/master/master_loader.h"
#include "engine/scene/component_type.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "ui/toolkit/transitions/simple_window_transition.h"

namespace ui {

REGISTER_COMPONENT(TermsAndPrivacyWindow)

void TermsAndPrivacyWindow::WhenCreated() {
  windowTransition = GetComponentInChildren<SimpleWindowTransition>();
  const Vector2 position = windowFrameTransform->AnchoredPosition();
  // Kept as two corners: position (0, 40) and size (600, 800) give (0, 40) to (600, 840), from
  // which `SetUpCommon` gets the position back as `Min()` and the size as `Size()`.
  originWindowRect = Rect::Between(position, position + windowFrameTransform->SizeDelta());
}

void TermsAndPrivacyWindow::Init(Action<> initializedCallback) {
  GetNode().SetActive(false);
  UIControlBase::Init(std::move(initializedCallback));
}

void TermsAndPrivacyWindow::StartTermsOfServiceWindow(Action<> yesButtonFunc, Action<> noButtonFunc,
                                                      Action<> webViewButton, bool) {
  windowType = WindowType::TermsOfService;
  // The web view action goes to the confirm button and, like the other two, closes the dialog
  // unless that is prevented.
  SetUpCommon(yesButtonFunc, noButtonFunc, webViewButton);
  SetTexts(TextId::TermsTitle, TextId::TermsDescription, TextId::TermsConfirmButton);
}

void TermsAndPrivacyWindow::StartPrivacyPolicyWindow(Action<> yesButtonFunc, Action<> noButtonFunc,
                                                     Action<> webViewButton, bool) {
  windowType = WindowType::PrivacyPolicy;
  SetUpCommon(yesButtonFunc, noButtonFunc, webViewButton);
  SetTexts(TextId::PolicyTitle, TextId::PolicyDescription, TextId::PolicyConfirmButton);
}

void TermsAndPrivacyWindow::SetUpCommon(Action<> yesButtonFunc, Action<> noButtonFunc, Action<> confirmButtonFunc) {
  windowFrameTransform->SetAnchoredPosition(originWindowRect.Min());
  windowFrameTransform->SetSizeDelta(originWindowRect.Size());
  RegisterAnswer(yesButton, yesButtonFunc, hasPreventClosingWindowForYesButton);
  RegisterAnswer(noButton, noButtonFunc, hasPreventClosingWindowForNoButton);
  RegisterAnswer(confirmButton, confirmButtonFunc, hasPreventClosingWindowForConfirmButton);
  GetNode().SetActive(true);
  callbackWhenWindowIsClosed = nullptr;
  OpenWindow();
}

void TermsAndPrivacyWindow::RegisterAnswer(Ref<Button> button, Action<> act, const bool& keepsOpen) {
  // The flag is captured by reference, so a prevention set after the start still counts. The
  // reference outlives this call, so a local or a temporary must not be passed.
  RegisterClickFunction(button, [this, act, &keepsOpen] {
    if (!canClick) return;
    act();
    if (!keepsOpen) CloseWindow();
  });
}

void TermsAndPrivacyWindow::SetTexts(int titleTextId, int descriptionTextId, int confirmTextId) {
  titleText->SetText(MasterLoader::GetLocalizedText(titleTextId));
  descriptionText->SetText(MasterLoader::GetLocalizedText(descriptionTextId));
  confirmButtonText->SetText(MasterLoader::GetLocalizedText(confirmTextId));
}

void TermsAndPrivacyWindow::OpenWindow() {
  SetCanClick(false);
  // Clears a fade that still runs when a start comes in the middle of one.
  windowTransition->Refresh();
  windowTransition->BeginFadeIn(Bind([this] { SetCanClick(true); }));
}

void TermsAndPrivacyWindow::CloseWindow() {
  SetCanClick(false);
  windowTransition->BeginFadeOut(Bind([this] {
    ButtonEventClear();
    GetNode().SetActive(false);
    // Comes last, so that `IsEndWindow` is already true for the callback and it may start the
    // dialog again.
    callbackWhenWindowIsClosed.Take()();
  }));
}

void TermsAndPrivacyWindow::SetCanClick(bool value) {
  canClick = value;
  for (const auto& button : {confirmButton, yesButton, noButton}) button->SetEnabled(value);
}

}  // namespace ui
