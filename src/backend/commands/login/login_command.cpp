/*
 * Opens a session for the identifier in the player save, or finds an unused identifier and
 * registers it. The steps signal failure through the command's error code rather than a return
 * value, so each later step depends on that code or on the outcome. The response fills up along
 * the way and is delivered once, at the end.
 */
#include "backend/commands/login/login_command.h"

#include "backend/commands/login/auth_service.h"
#include "backend/contract/server_error.h"
#include "data/save/player/local_player.h"
#include "data/save/store/local_model_loader.h"
#include "engine/core/pending.h"

namespace backend {
namespace {

constexpr int MaxGuidAttempts = 5;
constexpr int DefaultErrorCode = static_cast<int>(ServerErrorCode::DefaultErrorCode);

Pending<platform::Outcome<LoginResult>> Authenticate(const std::string& guid, bool createAccount) {
  const Pending<platform::Outcome<LoginResult>> outcome;
  PlayFabAuthService::Instance().AuthenticateGuid(
      guid, createAccount, [outcome](std::optional<LoginResult> result) { outcome({.result = std::move(result)}); },
      [outcome](const PlayFabError& error) { outcome({.error = error}); });
  return outcome;
}

}  // namespace

Routine PlayFabLoginCommand::OnSend() {
  // Starts afresh, so that a retried attempt carries nothing over from the one before.
  obtained = {.playerGuid = LocalModelLoader::Instance().Player()->PlayerGuid()};
  if (obtained.playerGuid.empty()) {
    co_await FindFreeGuid();
    if (GetErrorCode() == 0) co_await CreateAccount();
  } else {
    Accept(co_await Authenticate(obtained.playerGuid, /*createAccount=*/false));
  }
  Deliver(obtained);
}

Routine PlayFabLoginCommand::FindFreeGuid() {
  for (int attempt = 0; attempt < MaxGuidAttempts; ++attempt) {
    const std::string guid = PlayFabAuthService::GeneratePlayerGuid();
    const auto probe = co_await Authenticate(guid, /*createAccount=*/false);
    // No error means that the identifier is taken and the probe has logged in as its owner, so
    // that session is dropped before the next try.
    if (!probe.error) {
      PlayFabClientAPI::ForgetAllCredentials();
      continue;
    }
    // This error is the wanted answer. It goes unreported, because a reported code would keep
    // OnSend from creating the account.
    if (probe.error->Error == PlayFabErrorCode::AccountNotFound) {
      obtained.playerGuid = guid;
    } else {
      Report(probe.error);
    }
    co_return;
  }
  InvokeErrorCallback("Empty Account Not Found!", DefaultErrorCode);
}

Routine PlayFabLoginCommand::CreateAccount() {
  const auto login = co_await Authenticate(obtained.playerGuid, /*createAccount=*/true);
  // The identifier was free when probed, so an old account here means that it was claimed in
  // between. Returning before Accept keeps that login out of the response.
  if (login.result && !login.result->NewlyCreated) {
    PlayFabClientAPI::ForgetAllCredentials();
    InvokeErrorCallback("already created account!", DefaultErrorCode);
    co_return;
  }
  Accept(login);
  if (login.error) co_return;

  const AddGenericIDRequest request{{ExecuteData::GENERIC_ID_SERVICE_NAME, obtained.playerId}};
  Report((co_await PlayFabClientAPI::Call(request)).error);
}

void PlayFabLoginCommand::Accept(const platform::Outcome<LoginResult>& login) {
  Report(login.error);
  obtained.loginResult = login.result;
  if (login.result) obtained.playerId = login.result->PlayFabId;
}

}  // namespace backend
