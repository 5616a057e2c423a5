#pragma once

#include <deque>
#include <map>
#include <memory>

#include "backend/commands/queue/base_command.h"
#include "engine/core/pending.h"
#include "frame/core/singleton_behaviour.h"
#include "frame/waiting/touch_block_manager.h"

namespace backend {

struct ConnectErrorNotice;

/// The one way to the back end. It runs commands one at a time in the order sent, and when one fails it stands still
/// until the player has chosen what to do.
class CommunicationManager : public SingletonBehaviour<CommunicationManager> {
 public:
  enum class RetryType { RetryEnable = 1, ForceExit, NoneRetry, RetryOrClose };

  static constexpr int LOGIN_RETRY_COUNT = 2;
  static constexpr int TIMEOUT_RETRY_COUNT = 0;

  static int IssueUniqueId();
  static RetryType GetRetryType(int errorCode);

  /// Queues the command for a later frame, and answers its id.
  int Send(std::shared_ptr<ICommand> command);
  bool IsExecuting() const { return executingCommand || !commandQueue.empty(); }
  bool IsDisplayErrorWindow() const { return displayErrorWindow; }

  /// Only the running command can be stopped; one that still waits runs when its turn comes.
  void Cancel(int id);
  /// Cancels the running command and drops the waiting ones without a word.
  void CommandClear();

  void RetryCommand();
  void CancelCommand();

  /// What every command reports with its code. The queue goes by the code alone, so the message is dropped.
  /// Keeps the message for the log, which hears of every failure that the player is told of.
  static void OnError(const std::string& errorMessage, int errorCode);

  // The developer menu's switches, which change nothing.
  void SetDebugServerErrorForce(int) {}
  void SetDebugServerErrorRandom(int) {}
  void SetDebugServerErrorDelay(int) {}
  void SetDebugServerErrorUpdateOnly(int) {}

 private:
  void EachFrame() override;

  Routine Run(std::shared_ptr<ICommand> command);
  void OnFinished(int code);
  void HandleResult(int code);
  void CancelExecuting();
  void ShowConnectErrorWindow(int errCode);
  void OpenErrorDialog(const ConnectErrorNotice& notice);
  void RetryWithTouchesBlocked();
  void BackToTitle(int pageTextId);

  std::deque<std::shared_ptr<ICommand>> commandQueue;
  std::map<int, std::shared_ptr<ICommand>> commandsLookup;
  std::shared_ptr<ICommand> executingCommand;
  std::optional<Routine> executingCoroutine;
  bool displayErrorWindow = false;
  /// 0 until the running attempt has ended.
  int executingCommandErrorCode = 0;
  int reLoginRetryCount = 0;
  int retryTimeoutCount = 0;
  TouchBlockHandle retryBlockHandle;
};

/// Queues a command made of its constructor's arguments, the end callback last.
template <class Command, class... Args>
int SendCommand(Args&&... args) {
  return CommunicationManager::Instance()->Send(std::make_shared<Command>(std::forward<Args>(args)...));
}

/// Queues a command and gives its final response: a success, a cancellation or, for an unchecked one, an error. The
/// mirror is up to date by the time that a waiting routine goes on.
template <class Command>
Pending<typename Command::Response> Ask(std::shared_ptr<Command> command) {
  const Pending<typename Command::Response> answer;
  command->SetAnswer(answer);
  CommunicationManager::Instance()->Send(std::move(command));
  return answer;
}

/// The same from the constructor's arguments, less the callback: `co_await Ask<PlayFabExecuteGachaCommand>(id, cost)`.
template <class Command, class... Args>
  requires std::constructible_from<Command, Args..., std::nullptr_t>
Pending<typename Command::Response> Ask(Args&&... args) {
  return Ask(std::make_shared<Command>(std::forward<Args>(args)..., nullptr));
}

template <class Command, class... Args>
Pending<typename Command::Response> AskUnchecked(Args&&... args) {
  return Ask(Command::CreateUncheckedErrorCommand(std::forward<Args>(args)..., nullptr));
}

}  // namespace backend
