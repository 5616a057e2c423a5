#pragma once

// The account transfer. The old device uploads and sends; the new one receives and reports that it is done.

#include "backend/commands/queue/function_command.h"
#include "data/save/store/local_model_loader.h"
#include "engine/core/enum_names.h"

namespace backend {

/// Holds the result of the last write that succeeded.
using PlayFabUploadMigrationDataResponse = ServiceResponse<UpdateUserDataResult>;

/// Copies the ten save files, as last saved, to the player's data.
class PlayFabUploadMigrationDataCommand : public BaseCommand<PlayFabUploadMigrationDataResponse> {
 public:
  using BaseCommand::BaseCommand;

  bool IsUpdateCommand() const override { return true; }

 private:
  Routine OnSend() override;
};

struct PlayFabExecuteSendMigrationResponse : BaseResponse {
  std::optional<ExecuteSendMigrationReturn> sendMigrationReturn;
};

/// Asks for the transfer code.
class PlayFabExecuteSendMigrationCommand
    : public FunctionCommand<ExecuteSendMigrationParam, PlayFabExecuteSendMigrationResponse,
                             &PlayFabExecuteSendMigrationResponse::sendMigrationReturn> {
 public:
  explicit PlayFabExecuteSendMigrationCommand(EndCallback inEndCallback)
      : FunctionCommand({}, std::move(inEndCallback)) {}

 private:
  void SetCommunicationLocalStorage(const Response& response) override;
};

struct PlayFabExecuteReceiveMigrationResponse : BaseResponse {
  std::optional<ExecuteReceiveMigrationReturn> receiveMigrationReturn;
  SaveBundle migrationSaveData;
};

/// Claims a transfer and reads the old account's saves. It succeeds only with all ten.
class PlayFabExecuteReceiveMigrationCommand
    : public FunctionCommand<ExecuteReceiveMigrationParam, PlayFabExecuteReceiveMigrationResponse,
                             &PlayFabExecuteReceiveMigrationResponse::receiveMigrationReturn> {
 public:
  PlayFabExecuteReceiveMigrationCommand(std::string inMigrationCode, std::string inRetryPassCode,
                                        EndCallback inEndCallback)
      : FunctionCommand(
            {{}, std::move(inMigrationCode), std::move(inRetryPassCode), AllValuesOf<PlayerData::SaveBinaryKeyType>()},
            std::move(inEndCallback)) {}

 private:
  Routine FollowUp() override;
  Routine ReadSaves(std::vector<std::string> keys);
};

struct PlayFabExecuteDoneMigrationResponse : BaseResponse {
  std::optional<ExecuteDoneMigrationReturn> doneMigrationReturn;
};

/// Has the server move its own part of the account.
class PlayFabExecuteDoneMigrationCommand
    : public FunctionCommand<ExecuteDoneMigrationParam, PlayFabExecuteDoneMigrationResponse,
                             &PlayFabExecuteDoneMigrationResponse::doneMigrationReturn> {
 public:
  PlayFabExecuteDoneMigrationCommand(std::string inMigrationCode, std::string inRetryPassCode,
                                     EndCallback inEndCallback)
      : FunctionCommand({{}, std::move(inMigrationCode), std::move(inRetryPassCode)}, std::move(inEndCallback)) {}

 private:
  void SetCommunicationLocalStorage(const Response&) override {}
};

struct PlayFabExecuteCancelMigrationResponse : BaseResponse {
  std::optional<ExecuteCancelMigrationReturn> cancelMigrationReturn;
};

class PlayFabExecuteCancelMigrationCommand
    : public FunctionCommand<ExecuteCancelMigrationParam, PlayFabExecuteCancelMigrationResponse,
                             &PlayFabExecuteCancelMigrationResponse::cancelMigrationReturn> {
 public:
  PlayFabExecuteCancelMigrationCommand(std::string inMigrationCode, EndCallback inEndCallback)
      : FunctionCommand({{}, std::move(inMigrationCode)}, std::move(inEndCallback)) {
    requestParam.masterdataVersion.reset();
  }

 private:
  void SetCommunicationLocalStorage(const Response&) override {}
};

}  // namespace backend
