/*
 * Fills in the error dialog's answers and texts, and runs the account backup that can be started
 * from it. The start methods show one or two answer buttons, register their callbacks and pass
 * through `SetUpCommon`, which also wires the support and backup buttons. A backup goes from a
 * notice to a question, then to two server commands and a result. Notice, question and result
 * share one second dialog, `popCommonPanel`, which is made on first use and given up in `Destroy`.
 */
#include "ui/dialogs/common/pop_common_error_window.h"

#include "backend/commands/migration_commands.h"
#include "data/master/ids/text_ids.h"
#include "data/master/master_loader.h"
#include "data/save/player/local_achievement.h"
#include "data/save/store/local_model_loader.h"
#include "engine/core/pending.h"
#include "engine/scene/component_type.h"
#include "frame/boot/game_main.h"
#include "frame/boot/master_version.h"
#include "frame/waiting/loading_animation_manager.h"
#include "frame/waiting/touch_block_manager.h"
#include "frame/widgets/ui_manager.h"
#include "ui/dialogs/common/pop_common_window.h"
#include "ui/dialogs/web/web_view_window.h"

namespace ui {

REGISTER_COMPONENT(PopCommonErrorWindow)

namespace {

// The order matters: the achievement data is read only once the player is logged in and the master
// version is set. A player who has entered no floor is offered no backup.
bool CanBackUp() {
  return platform::PlayFabClientAPI::IsClientLoggedIn() && MasterVersion::IsSetMasterVersion() &&
         LocalModelLoader::Instance().Achievement()->FloorEnterCount() != 0;
}

/// Sends a command once, and reports its code only if it fails.
template <class Command>
Routine SendDirectly(Action<int> onFailed) {
  // The callbacks get copies of these, yet the values are read here after the wait, so a copy
  // shares its value with the original.
  const Pending<bool> isError;
  const Pending<int> code;
  Command command([isError](const backend::BaseResponse& response) { isError(response.IsError()); });
  co_await command.Send(code);
  // On success `onFailed` is not called at all, so a caller can tell the outcome from whether its
  // own `Pending` was filled.
  if (isError.Value()) onFailed(code.Value());
}

}  // namespace

void PopCommonErrorWindow::Init(Action<> initializedCallback) {
  SetLabel(centerButtonText, centerTextId);
  SetLabel(rightButtonText, rightTextId);
  PopMessageWindow::Init(std::move(initializedCallback));
}

void PopCommonErrorWindow::Destroy() {
  // The member is emptied before the dialog is destroyed, so a second call finds nothing left to
  // destroy.
  if (const auto dialog = std::exchange(popCommonPanel, nullptr)) {
    dialog->Destroy();
    UIManager::Instance()->DestroyUIWidget(dialog);
  }
  PopMessageWindow::Destroy();
}

void PopCommonErrorWindow::StartTwoButtonWindow(int descriptionTextId, Action<> rightButtonFunc, int titleTextId,
                                                Action<> leftButtonFunc, bool setAutoScale) {
  ShowAnswerButtons({rightButton, leftButton});
  // Written at each two-button start, so another caption for the left button has to be given after
  // the start.
  SetLabel(leftButtonText, TextId::CancelButtonText);
  RegisterAnswer(rightButton, std::move(rightButtonFunc));
  RegisterAnswer(leftButton, std::move(leftButtonFunc));
  SetUpCommon(titleTextId, descriptionTextId);
  if (setAutoScale) SetAutoScale();
}

void PopCommonErrorWindow::StartOneButtonWindow(int descriptionTextId, int titleTextId, Action<> centerButtonFunc,
                                                bool setAutoScale) {
  ShowAnswerButtons({centerButton});
  RegisterAnswer(centerButton, std::move(centerButtonFunc));
  SetUpCommon(titleTextId, descriptionTextId);
  if (setAutoScale) SetAutoScale();
}

void PopCommonErrorWindow::StartTwoButtonWindow(const OptionalText& text, const OptionalText& titleString,
                                                Action<> rightButtonFunc, Action<> leftButtonFunc, bool setAutoScale) {
  // The ids of 0 are placeholders: this call sets up the buttons and opens the way for the
  // strings, which are applied next.
  StartTwoButtonWindow(0, std::move(rightButtonFunc), 0, std::move(leftButtonFunc), setAutoScale);
  SetStartTexts(text, titleString, setAutoScale);
}

void PopCommonErrorWindow::StartOneButtonWindow(const OptionalText& text, const OptionalText& titleString,
                                                Action<> centerButtonFunc, bool setAutoScale) {
  StartOneButtonWindow(0, 0, std::move(centerButtonFunc), setAutoScale);
  SetStartTexts(text, titleString, setAutoScale);
}

void PopCommonErrorWindow::SetUpCommon(int titleTextId, int descriptionTextId) {
  // This has to come before the checks below, which register a click only for a button that is
  // active. A support button hidden before the start likewise gets no handler from this call.
  if (!CanBackUp()) HideBackupButton();
  PopMessageWindow::SetUpCommon(titleTextId, descriptionTextId);
  if (supportButton->GetNode().IsActiveSelf()) {
    RegisterGuarded(supportButton, [] { UIWebViewWindow::WebViewWindowInstance()->OpenSupportForm(); });
  }
  if (dataBackupButton->GetNode().IsActiveSelf()) {
    RegisterGuarded(dataBackupButton, [this] { OnTransferIssueButtonClicked(); });
  }
}

void PopCommonErrorWindow::OnClosed() {
  PopMessageWindow::OnClosed();
  // The base's handling of the close may leave this dialog destroyed, so the buttons are touched
  // only while it is alive.
  if (!IsAlive()) return;
  // Undoes any hiding for the next opening, where `SetUpCommon` decides afresh whether a backup is
  // possible.
  ShowBackupButton();
  ShowSupportButton();
}

void PopCommonErrorWindow::SetButtonText(const OptionalText& okBtnText, const OptionalText& yesBtnText,
                                         const OptionalText& noBtnText) {
  SetLabel(centerButtonText, okBtnText);
  SetLabel(rightButtonText, yesBtnText);
  SetLabel(leftButtonText, noBtnText);
}

void PopCommonErrorWindow::ShowSupportButton() { supportButton->GetNode().SetActive(true); }
void PopCommonErrorWindow::HideSupportButton() { supportButton->GetNode().SetActive(false); }
void PopCommonErrorWindow::ShowBackupButton() { dataBackupButton->GetNode().SetActive(true); }
void PopCommonErrorWindow::HideBackupButton() { dataBackupButton->GetNode().SetActive(false); }

PopCommonWindow& PopCommonErrorWindow::BackupDialog() {
  if (!popCommonPanel) {
    const auto manager = UIManager::Instance();
    popCommonPanel = manager->CreateUIWidget<PopCommonWindow>(manager->PopupContainer());
    popCommonPanel->Init();
  }
  // The dialog is reused from step to step, so it is brought to the front each time and not just
  // when it is made.
  popCommonPanel->GetNode().SetAsLastSibling();
  return *popCommonPanel;
}

void PopCommonErrorWindow::OnTransferIssueButtonClicked() {
  // Filled by the OK button alone. The question waits for the notice to close because both use the
  // same dialog, and a notice closed without OK leaves this unfilled and ends the backup there.
  const Pending<> confirmed;
  PopCommonWindow& notice = BackupDialog();
  notice.StartOkWindow(TextId::SendMigrationNoteText, 0, confirmed);
  notice.SetButtonText(MasterLoader::GetLocalizedText(TextId::OkButtonTextOk));
  notice.RegisterCallbackWhenWindowIsClosed(Bind([this, confirmed] {
    if (confirmed.IsFilled()) AskForBackup();
  }));
}

void PopCommonErrorWindow::AskForBackup() {
  PopCommonWindow& question = BackupDialog();
  question.StartYesNoWindow(TextId::SendMigrationText, Bind(&PopCommonErrorWindow::BeginBackup),
                            TextId::SendMigrationTitle);
  question.SetButtonText(std::nullopt, MasterLoader::GetLocalizedText(TextId::SendMigrationYesButton));
}

void PopCommonErrorWindow::BeginBackup() {
  // Checked before the mask and the loading animation begin, so that each beginning is matched by
  // the one ending in the callback below.
  if (migrationCoroutine.IsRunning()) return;
  const TouchBlockHandle touchBlock = TouchBlockManager::Instance()->BeginMaskTrigger();
  LoadingAnimationManager::Instance()->BeginLoading(LoadingType::ServerConnect);
  // The handle is captured by value because this method returns while the routine is still waiting
  // on the server.
  migrationCoroutine = SendDeviceMigration([touchBlock] {
    TouchBlockManager::Instance()->EndMask(touchBlock);
    LoadingAnimationManager::Instance()->EndLoading(LoadingType::ServerConnect);
  });
  StartRoutine(migrationCoroutine);
}

Routine PopCommonErrorWindow::SendDeviceMigration(Action<> callBack) {
  // Shared by both commands and filled only by one that fails. If the upload fails with code 7,
  // the second command is skipped and 7 is shown; if both succeed it stays unfilled and the result
  // gets `nullopt`.
  const Pending<int> failure;
  co_await SendDirectly<backend::PlayFabUploadMigrationDataCommand>(failure);
  if (!failure.IsFilled()) co_await SendDirectly<backend::PlayFabExecuteSendMigrationCommand>(failure);
  ShowBackupResult(failure.IsFilled() ? std::optional(failure.Value()) : std::nullopt);
  // Reached after success and failure alike, once the result is up, so the touch mask and the
  // loading animation end either way.
  callBack();
}

void PopCommonErrorWindow::ShowBackupResult(std::optional<int> errorCode) {
  PopCommonWindow& result = BackupDialog();
  if (errorCode) {
    // The code goes into the text as a string. No callback is given, so after a failure OK leads
    // back to the error dialog underneath.
    result.StartOkWindow(MasterLoader::GetLocalizedText(TextId::ConnetingErrorText, {std::to_string(*errorCode)}),
                         MasterLoader::GetLocalizedText(TextId::ConnetingErrorTitle));
  } else {
    result.StartOkWindow(TextId::SendDoneMigrationText, TextId::SendDoneMigrationTitle,
                         [] { GameMain::Instance()->Restart(/*withClearCache=*/false); });
  }
  // Leaves OK as the way out, which after a successful backup is what restarts the game.
  result.HideCloseButton();
}

}  // namespace ui
