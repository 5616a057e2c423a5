/*
 * Sends back-end commands one at a time and decides what follows a failure. Send only queues;
 * EachFrame takes the next command, starts its routine and later acts on the code that the routine
 * left behind. A success frees the slot, some errors are retried silently, and the rest open a
 * dialog that halts the queue until a retry, a cancellation or a clearing lowers
 * displayErrorWindow. An executing command without a routine means that an attempt is due, which
 * is how a retry is requested.
 */
#include "backend/commands/queue/communication_manager.h"

#include <fmt/format.h>

#include <algorithm>

#include "backend/bridges/analytics_sender.h"
#include "backend/commands/queue/connect_error_notice.h"
#include "backend/contract/server_error.h"
#include "data/master/ids/text_ids.h"
#include "data/master/master_loader.h"
#include "engine/core/log.h"
#include "engine/core/per_boot.h"
#include "engine/device/device.h"
#include "engine/scene/component_type.h"
#include "frame/boot/game_main.h"
#include "frame/waiting/loading_animation_manager.h"
#include "ui/dialogs/common/pop_common_error_window.h"
#include "ui/dialogs/ui_pop_window.h"

namespace backend {
namespace {

constexpr int TimedOut = PlayFabErrorCode::CloudScriptAzureFunctionsExecutionTimeLimitExceeded;

/// The service's codes that may pass by themselves.
constexpr int PassingErrors[] = {
    PlayFabErrorCode::ServiceUnavailable,
    PlayFabErrorCode::DownstreamServiceUnavailable,
    PlayFabErrorCode::InvalidAPIEndpoint,
    PlayFabErrorCode::ConcurrentEditError,
    PlayFabErrorCode::APIClientRequestRateLimitExceeded,
    PlayFabErrorCode::OverLimit,
    PlayFabErrorCode::DataUpdateRateExceeded,
    PlayFabErrorCode::APIConcurrentRequestLimitExceeded,
    TimedOut,
};

PerBoot<int> uniqueId;
// Kept outside the manager because OnError is static. The next error dialog logs it and empties
// it.
PerBoot<std::string> lastErrorMessage;

void EndLoading() {
  if (const auto loading = LoadingAnimationManager::Instance()) loading->EndLoading(LoadingType::ServerConnect);
}

}  // namespace

REGISTER_COMPONENT(CommunicationManager)

void CommunicationManager::OnError(const std::string& errorMessage, int /*errorCode*/) {
  *lastErrorMessage = errorMessage;
}

int CommunicationManager::IssueUniqueId() { return (*uniqueId)++; }

// The prefixes are tested from the highest down, so their order matters: a code past the exit
// prefix also passes the lower ones. Codes below all three are the service's own, and those not
// listed as passing force an exit.
CommunicationManager::RetryType CommunicationManager::GetRetryType(int errorCode) {
  if (errorCode >= ServerError::RETRY_PREFIX_EXIT) return RetryType::ForceExit;
  if (errorCode >= ServerError::RETRY_PREFIX_NONE) return RetryType::NoneRetry;
  if (errorCode >= ServerError::RETRY_PREFIX_ENABLE) return RetryType::RetryEnable;
  return std::ranges::count(PassingErrors, errorCode) > 0 ? RetryType::RetryEnable : RetryType::ForceExit;
}

int CommunicationManager::Send(std::shared_ptr<ICommand> command) {
  if (const auto loading = LoadingAnimationManager::Instance()) loading->BeginLoading(LoadingType::ServerConnect);
  command->RegisterErrorCallback(&CommunicationManager::OnError);
  const int id = IssueUniqueId();
  command->SetUniqueId(id);
  commandsLookup[id] = command;
  // The pointer is moved away here, so this must stay the last use of the command.
  commandQueue.push_back(std::move(command));
  return id;
}

void CommunicationManager::EachFrame() {
  if (displayErrorWindow) return;
  if (!executingCommand && !commandQueue.empty()) {
    executingCommand = std::move(commandQueue.front());
    commandQueue.pop_front();
  }
  if (executingCommand && !executingCoroutine) {
    executingCommandErrorCode = 0;
    StartRoutine(executingCoroutine.emplace(Run(executingCommand)));
  }
  // Handled here and not in OnFinished, which runs inside the very routine that HandleResult
  // destroys.
  if (executingCommandErrorCode > 0) HandleResult(executingCommandErrorCode);
}

/// Holds on to the command, whose own end callback may cancel it or clear the queue.
Routine CommunicationManager::Run(std::shared_ptr<ICommand> command) {
  co_await command->Send([this, sent = command.get()](int code) {
    // A command that was cancelled may still finish. Its code must not be taken for that of the
    // command now executing.
    if (sent == executingCommand.get()) OnFinished(code);
  });
}

void CommunicationManager::OnFinished(int code) {
  executingCommandErrorCode = code;
  EndLoading();
  if (const auto touches = TouchBlockManager::Instance(); touches && retryBlockHandle)
    touches->EndMask(retryBlockHandle);
}

void CommunicationManager::HandleResult(int code) {
  // The counter goes up with each silent retry, so once the limit is used up the next timeout
  // falls through to the dialog.
  if (code == TimedOut && retryTimeoutCount < TIMEOUT_RETRY_COUNT) {
    RetryCommand();
    ++retryTimeoutCount;
    return;
  }
  if (code == PlayFabErrorCode::NotAuthenticated && reLoginRetryCount < LOGIN_RETRY_COUNT) {
    // With the credentials gone, the next attempt finds the client logged out and logs in by
    // itself before it sends.
    PlayFabClientAPI::ForgetAllCredentials();
    RetryCommand();
    ++reLoginRetryCount;
    return;
  }

  reLoginRetryCount = retryTimeoutCount = 0;
  if (code == ServerError::SUCCESS_CODE) {
    commandsLookup.erase(executingCommand->GetUniqueId());
    executingCoroutine.reset();
    executingCommand.reset();
    executingCommandErrorCode = 0;
    return;
  }
  // Stops EachFrame from handling the same code again on the next frame, as the command and its
  // code stay in place until the player answers.
  displayErrorWindow = true;
  if (const auto touches = TouchBlockManager::Instance()) touches->ClearMask();
  ShowConnectErrorWindow(code);
}

void CommunicationManager::RetryCommand() {
  executingCoroutine.reset();
  displayErrorWindow = false;
  // Clears the command's error code and registers its first callback again. With the old code left
  // in, even a good reply would be delivered as an error.
  if (executingCommand) executingCommand->Reset();
  executingCommandErrorCode = 0;
}

void CommunicationManager::CancelCommand() {
  displayErrorWindow = false;
  CancelExecuting();
}

void CommunicationManager::Cancel(int id) {
  if (commandsLookup.erase(id) > 0 && executingCommand && executingCommand->GetUniqueId() == id) CancelExecuting();
}

void CommunicationManager::CommandClear() {
  // Comes first, because the cancelled command's callback may send new commands, which the lines
  // below then drop as well. Commands still waiting are dropped without a cancel response.
  CancelExecuting();
  commandsLookup.clear();
  commandQueue.clear();
  EndLoading();
  displayErrorWindow = false;
  reLoginRetryCount = 0;
}

void CommunicationManager::CancelExecuting() {
  if (executingCoroutine) executingCoroutine->Stop();
  executingCoroutine.reset();
  executingCommandErrorCode = 0;
  // The slot is emptied before Cancel runs the command's callback, so a callback that cancels or
  // clears again finds nothing executing. The local pointer keeps the command alive meanwhile.
  if (const auto command = std::exchange(executingCommand, nullptr)) {
    commandsLookup.erase(command->GetUniqueId());
    command->Cancel();
  }
}

void CommunicationManager::ShowConnectErrorWindow(int errCode) {
  const auto notice = ConnectErrorNotice::For(errCode, executingCommand && executingCommand->IsPayment());
  Log::Alert(
      fmt::format("A call to the back end failed with code {}: {}", errCode, std::exchange(*lastErrorMessage, {})));
  OpenErrorDialog(notice);
  if (notice.isReported) AnalyticsSender::SendServer(AnalyticsSender::InputServerErrorCode{errCode});
}

void CommunicationManager::OpenErrorDialog(const ConnectErrorNotice& notice) {
  if (!UIManager::ExistsInstance()) return;
  const auto text = [](int id) { return MasterLoader::GetLocalizedText(id); };
  const std::string message = notice.Message();
  const std::string title = text(notice.titleTextId);
  const Action<> retry = Bind(&CommunicationManager::RetryWithTouchesBlocked);
  const Action<> cancel = Bind(&CommunicationManager::CancelCommand);
  const Action<> backToTitle = Bind([this, page = notice.pageTextId] { BackToTitle(page); });

  const auto dialog = UIPopWindow::PopErrorInstance();
  // Retry repeats the same command, cancel gives up that command and lets the queue go on, and
  // backToTitle drops the whole queue and restarts. RetryOrClose can come only from the notice,
  // since GetRetryType does not return it.
  switch (notice.retryType) {
    case RetryType::RetryEnable:
      dialog->StartTwoButtonWindow(message, title, retry, backToTitle);
      dialog->SetButtonText(std::nullopt, text(TextId::ConnetingErrorRetryButton), text(notice.exitTextId));
      break;
    case RetryType::ForceExit:
      dialog->StartOneButtonWindow(message, title, backToTitle);
      dialog->SetButtonText(text(notice.exitTextId));
      break;
    case RetryType::NoneRetry: dialog->StartOneButtonWindow(message, title, cancel); break;
    case RetryType::RetryOrClose:
      dialog->StartTwoButtonWindow(message, title, retry, cancel);
      dialog->SetButtonText(std::nullopt, text(TextId::ConnetingErrorRetryButton), text(TextId::OkButtonTextOk));
      break;
  }
  dialog->HideCloseButton();
  if (notice.isKnown) dialog->HideBackupButton();
}

void CommunicationManager::RetryWithTouchesBlocked() {
  // This only marks the attempt as due. It starts in a later EachFrame, so the touch block below
  // is in place before OnFinished looks for its handle.
  RetryCommand();
  retryBlockHandle = TouchBlockManager::Instance()->BeginMaskTrigger();
}

void CommunicationManager::BackToTitle(int pageTextId) {
  // The restart drops the texts.
  const std::string page = MasterLoader::GetLocalizedText(pageTextId);
  // Ends the executing command and empties the queue before the restart, so no queued command is
  // carried into it.
  CommandClear();
  GameMain::Instance()->Restart(/*withClearCache=*/false);
  if (!page.empty()) Device::OpenUrl(PlayFabClientAPI::ResolveUrl(page));
}

}  // namespace backend
