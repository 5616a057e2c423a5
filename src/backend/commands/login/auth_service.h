#pragma once

#include "backend/commands/queue/base_command.h"

namespace backend {

/// Makes the identifier by which the back end knows this device, and logs in with it.
class PlayFabAuthService {
 public:
  static PlayFabAuthService& Instance();
  static std::string GeneratePlayerGuid();

  /// Without an error callback, a failure calls `callback` with no result.
  void AuthenticateGuid(const std::string& playerGuid, bool createAccount, Action<std::optional<LoginResult>> callback,
                        Action<const PlayFabError&> errorCallback = nullptr);

  // Of the last login that succeeded.
  const std::string& PlayFabId() const { return playFabId; }
  const std::string& SessionTicket() const { return sessionTicket; }

  /// Asks every login for more about the player. The game needs nothing.
  RawJson infoRequestParams;

 private:
  std::string playFabId;
  std::string sessionTicket;
};

}  // namespace backend
