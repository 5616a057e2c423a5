/*
 * Runs one attempt of a command: logs in first if needed, lets OnSend do the work, and reports one
 * closing code. Errors met on the way are kept in errorCode, which decides how the attempt ends.
 */
#include "backend/commands/queue/base_command.h"

#include "backend/commands/login/login_command.h"
#include "backend/contract/server_error.h"

namespace backend {
namespace {

constexpr float ReloginDelaySeconds = 1;

}  // namespace

Routine CommandCore::Send(Action<int> onFinished) {
  // An attempt that ended without a code would stall the queue for good.
  try {
    co_await Attempt();
  } catch (const std::exception& error) {
    CaughtErrors::Report("a back-end command", error);
    Fail({static_cast<int>(ServerErrorCode::DefaultErrorCode), error.what()});
  }
  // An error that is final goes out as success too, so the queue drops the command instead of
  // retrying it or opening a dialog.
  onFinished(GetErrorCode() == 0 || IsFinalError() ? ServerError::SUCCESS_CODE : GetErrorCode());
}

Routine CommandCore::Attempt() {
  if (NeedsLogin() && !PlayFabClientAPI::IsClientLoggedIn()) {
    co_await Seconds(ReloginDelaySeconds);
    PlayFabLoginCommand login(nullptr);
    co_await login.Send(nullptr);
    if (!PlayFabClientAPI::IsClientLoggedIn()) {
      // The queue answers this code by forgetting the credentials and trying again, up to its
      // limit.
      Fail({PlayFabErrorCode::NotAuthenticated, "the automatic login failed"});
      co_return;
    }
  }
  co_await OnSend();
}

void CommandCore::InvokeErrorCallback(const std::string& message, int code) {
  // A zero code leaves an earlier error in place, so only Reset or SetErrorCode can clear it.
  if (code != 0) errorCode = code;
  errorCallback(message, GetErrorCode());
}

void CommandCore::Report(const std::optional<PlayFabError>& error) {
  if (error) InvokeErrorCallback(error->ErrorMessage, error->Error);
}

}  // namespace backend
