#pragma once

#include "backend/commands/queue/base_command.h"
#include "backend/contract/server_meta.h"

namespace backend {

struct PlayFabGetMetaResponse : BaseResponse, ServerMeta {};

/// Reads the server meta. The plain form leaves maintenance and versions for its caller to judge.
class PlayFabGetMetaCommand : public BaseCommand<PlayFabGetMetaResponse> {
 public:
  using BaseCommand::BaseCommand;

  /// The form that fails during maintenance and for an app version that is not allowed.
  static std::shared_ptr<PlayFabGetMetaCommand> CreateGetMetaAndStateCheckCommand(EndCallback inEndCallback = nullptr);

  static bool IsMaintenance(const ServerMeta& metaData, const std::string& playerId) {
    return metaData.IsMaintenanceFor(playerId);
  }
  static bool LatestVersionExists(const ServerMeta& metaData, std::string_view appVersion) {
    return metaData.RefusesAppVersion(appVersion);
  }

 private:
  Routine OnSend() override;
  void SetCommunicationLocalStorage(const Response& response) override;

  bool metaStateCheck = false;
};

}  // namespace backend
