/*
 * Fetches selected title data, turns it into a ServerMeta and delivers it. In the state-checking
 * form, a refusal ends the attempt through Fail, just as a service error does, so the caller gets
 * an error response without the meta. Only a success updates the locally stored master data
 * version.
 */
#include "backend/commands/login/meta_command.h"

#include "backend/commands/state/communication_local_storage.h"
#include "backend/contract/server_error.h"
#include "data/save/player/local_player.h"
#include "data/save/store/local_model_loader.h"
#include "frame/boot/app_version.h"

namespace backend {
namespace {

std::optional<PlayFabError> CheckState(const ServerMeta& meta) {
  // Maintenance is tested first, so a refused app version shows up only once maintenance does not
  // apply to this player.
  if (meta.IsMaintenanceFor(LocalModelLoader::Instance().Player()->PlayerId())) {
    return PlayFabError{static_cast<int>(ServerErrorCode::IsMaintenance), "Error: IsMaintenance"};
  }
  if (meta.RefusesAppVersion(AppVersion::GetAppVersion())) {
    return PlayFabError{static_cast<int>(ServerErrorCode::ApplicationDataVersionInvalid),
                        "Error: ApplicationDataVersionInvalid"};
  }
  return std::nullopt;
}

}  // namespace

std::shared_ptr<PlayFabGetMetaCommand> PlayFabGetMetaCommand::CreateGetMetaAndStateCheckCommand(
    EndCallback inEndCallback) {
  auto command = std::make_shared<PlayFabGetMetaCommand>(std::move(inEndCallback));
  // Set after construction, because the inherited constructor takes nothing but the callback. It
  // must be set before the command is sent.
  command->metaStateCheck = true;
  return command;
}

Routine PlayFabGetMetaCommand::OnSend() {
  const GetTitleDataRequest request{{
      TitleData::ANDROID_MASTER_DATA_VERSION,
      TitleData::ANDROID_APP_VERSION_MAX,
      TitleData::ANDROID_APP_VERSION_MIN,
      TitleData::APP_VERSION_QA,
      TitleData::FORWARD_QA_TITLE_ID,
      TitleData::MAINTENANCE_MODE,
      TitleData::MAINTENANCE_ALLOW_PLAYER_IDS,
  }};
  const auto outcome = co_await PlayFabClientAPI::Call(request);
  if (outcome.error) co_return Fail(*outcome.error);

  const ServerMeta meta = ServerMeta::FromTitleData(outcome.result->Data);
  if (const auto refusal = metaStateCheck ? CheckState(meta) : std::nullopt) co_return Fail(*refusal);
  // The empty braces fill the BaseResponse base and the second value the ServerMeta base.
  Deliver({{}, meta});
}

void PlayFabGetMetaCommand::SetCommunicationLocalStorage(const Response& response) {
  CommunicationLocalStorage::Instance().SetMasterDataVersion(response.masterdataVersion);
}

}  // namespace backend
