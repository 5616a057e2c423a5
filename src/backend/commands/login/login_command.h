#pragma once

#include "backend/commands/queue/base_command.h"

namespace backend {

struct PlayFabLoginResponse : BaseResponse {
  std::optional<LoginResult> loginResult;
  std::string playerGuid;
  std::string playerId;
};

/// Logs in with the identifier of the player save, or makes an account when that is empty. Storing what it obtained is
/// up to the caller.
class PlayFabLoginCommand : public BaseCommand<PlayFabLoginResponse> {
 public:
  using BaseCommand::BaseCommand;

 private:
  Routine OnSend() override;
  bool NeedsLogin() const override { return false; }

  Routine FindFreeGuid();
  Routine CreateAccount();
  void Accept(const platform::Outcome<LoginResult>& login);

  PlayFabLoginResponse obtained;
};

}  // namespace backend
