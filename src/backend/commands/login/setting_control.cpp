/*
 * Switches the title id inside the shared PlayFab client settings, from which each login request
 * takes its title. Reset returns to the title that was set when this object was built, so it must
 * be built before anything changes that id.
 */
#include "backend/commands/login/setting_control.h"

#include "engine/core/per_boot.h"
#include "platform/service/playfab_client_api.h"

namespace backend {
namespace {

engine::PerBoot<PlayFabSettingControl> instance;

std::string& TitleId() { return platform::PlayFabClientAPI::Settings().titleId; }

}  // namespace

PlayFabSettingControl& PlayFabSettingControl::Instance() { return *instance; }
PlayFabSettingControl::PlayFabSettingControl() : initConnectTitleId(TitleId()) {}

// Leaves the forward flag as it is; only SetForwardTitleId and Reset change it.
void PlayFabSettingControl::SetTitleIdProduct() { TitleId() = protocol::ProductionTitleId; }

void PlayFabSettingControl::SetForwardTitleId(std::string titleId) {
  TitleId() = std::move(titleId);
  forwardConnect = true;
}

void PlayFabSettingControl::Reset() {
  TitleId() = initConnectTitleId;
  forwardConnect = false;
}

}  // namespace backend
