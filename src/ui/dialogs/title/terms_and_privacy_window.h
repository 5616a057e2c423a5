#pragma once

#include "ui/toolkit/ui_control_base.h"

namespace engine {
class Text;
}

namespace ui {

class SimpleWindowTransition;

/// Asks for consent to the terms of service or to the privacy policy. Only its three buttons close it.
/// The title flow owns it, and it is inactive between openings.
class TermsAndPrivacyWindow : public UIControlBase {
 public:
  enum class WindowType { TermsOfService, PrivacyPolicy };

  void Init(Action<> initializedCallback = nullptr) override;
  void Destroy() { ButtonEventClear(); }

  // The frame has one size, whatever `setAutoScale` says.
  void StartTermsOfServiceWindow(Action<> yesButtonFunc, Action<> noButtonFunc, Action<> webViewButton,
                                 bool setAutoScale = true);
  void StartPrivacyPolicyWindow(Action<> yesButtonFunc, Action<> noButtonFunc, Action<> webViewButton,
                                bool setAutoScale = true);

  bool IsTermsOfServiceWindow() const { return windowType == WindowType::TermsOfService; }
  bool IsPrivacyPolicyWindow() const { return windowType == WindowType::PrivacyPolicy; }
  bool IsEndWindow() const { return !GetNode().IsActiveSelf(); }

  /// A start forgets it.
  void RegisterCallbackWhenWindowIsClosed(Action<> callback) { callbackWhenWindowIsClosed = std::move(callback); }
  // These hold for all later openings.
  void PreventClosingWindowForYesButton() { hasPreventClosingWindowForYesButton = true; }
  void PreventClosingWindowForNoButton() { hasPreventClosingWindowForNoButton = true; }
  void PreventClosingWindowForConfirmButton() { hasPreventClosingWindowForConfirmButton = true; }

 private:
  void WhenCreated() override;

  void SetUpCommon(Action<> yesButtonFunc, Action<> noButtonFunc, Action<> confirmButtonFunc);
  /// `keepsOpen` is a member, read at each tap.
  void RegisterAnswer(Ref<Button> button, Action<> act, const bool& keepsOpen);
  void SetTexts(int titleTextId, int descriptionTextId, int confirmTextId);
  void OpenWindow();
  void CloseWindow();
  void SetCanClick(bool value);

  Ref<RectTransform> windowFrameTransform;
  Ref<Button> confirmButton, yesButton, noButton;
  Ref<Text> confirmButtonText, titleText, descriptionText;
  FIELDS(windowFrameTransform, confirmButton, yesButton, noButton, confirmButtonText, titleText, descriptionText)

  WindowType windowType = WindowType::TermsOfService;
  Ref<SimpleWindowTransition> windowTransition;
  Rect originWindowRect;
  Action<> callbackWhenWindowIsClosed;
  bool hasPreventClosingWindowForYesButton = false;
  bool hasPreventClosingWindowForNoButton = false;
  bool hasPreventClosingWindowForConfirmButton = false;
  bool canClick = false;
};

}  // namespace ui
