#pragma once

#include "ui/dialogs/common/pop_message_window.h"

namespace ui {

class PopCommonWindow;

/// Tells the player of a failure of the back end. Besides its one or two answers it has two ways out for a player who
/// is stuck: the inquiry form, and a backup that moves the account to another device.
class PopCommonErrorWindow : public PopMessageWindow {
 public:
  void Init(Action<> initializedCallback = nullptr) override;
  void Destroy() override;

  void StartTwoButtonWindow(int descriptionTextId, Action<> rightButtonFunc, int titleTextId = 0,
                            Action<> leftButtonFunc = nullptr, bool setAutoScale = true);
  void StartOneButtonWindow(int descriptionTextId, int titleTextId = 0, Action<> centerButtonFunc = nullptr,
                            bool setAutoScale = true);
  void StartTwoButtonWindow(const OptionalText& text, const OptionalText& titleString, Action<> rightButtonFunc,
                            Action<> leftButtonFunc = nullptr, bool setAutoScale = true);
  void StartOneButtonWindow(const OptionalText& text, const OptionalText& titleString,
                            Action<> centerButtonFunc = nullptr, bool setAutoScale = true);

  /// For the centre, right and left buttons. A start resets only the left one.
  void SetButtonText(const OptionalText& okBtnText = {}, const OptionalText& yesBtnText = {},
                     const OptionalText& noBtnText = {});
  /// Hides the answer buttons.
  void DisableAllButtons() { ShowAnswerButtons({}); }

  // A hidden button stays so until the dialog next closes.
  void ShowSupportButton();
  void HideSupportButton();
  void ShowBackupButton();
  void HideBackupButton();

  void PreventClosingWindowForrightButton() { PreventClosing(rightButton); }
  void PreventClosingWindowForleftButton() { PreventClosing(leftButton); }
  void UnregisterClickRightButtonFunction() { RegisterClickFunction(rightButton, nullptr); }
  void UnregisterClickLeftButtonFunction() { RegisterClickFunction(leftButton, nullptr); }

  /// Warns, asks, and then backs up. This dialog stays open underneath.
  void OnTransferIssueButtonClicked();
  /// Uploads the saves, has a transfer code issued and shows how that went. It goes past the command queue, which
  /// stands still while this dialog is open.
  Routine SendDeviceMigration(Action<> callBack);

  void SetUpCommon(int titleTextId, int descriptionTextId) override;

 private:
  std::vector<Ref<Button>> AnswerButtons() const override { return {centerButton, rightButton, leftButton}; }
  void OnCloseButton() override { CloseWindowInternal(); }
  void OnClosed() override;

  /// The backup's own dialog, at the front.
  PopCommonWindow& BackupDialog();
  void AskForBackup();
  void BeginBackup();
  void ShowBackupResult(std::optional<int> errorCode);

  Ref<Button> centerButton, rightButton, leftButton;
  Ref<Text> centerButtonText, rightButtonText, leftButtonText;
  Ref<Button> supportButton, dataBackupButton;
  /// The captions until `SetButtonText` gives others.
  int centerTextId = 0, rightTextId = 0;
  FIELDS_WITH(PopMessageWindow, centerButton, rightButton, leftButton, centerButtonText, rightButtonText,
              leftButtonText, supportButton, dataBackupButton, centerTextId, rightTextId)

  Ref<PopCommonWindow> popCommonPanel;
  Routine migrationCoroutine;
};

}  // namespace ui
