/*
 * Logs in to PlayFab with a generated id sent in the place of the Android device id. The caller
 * decides whether an unknown id may create an account. A success overwrites the player id and
 * session ticket of the shared instance before the callback runs, and a failure leaves the earlier
 * ones standing.
 */
#include "backend/commands/login/auth_service.h"

#include "backend/contract/common.h"
#include "engine/core/per_boot.h"
#include "engine/device/device.h"

namespace backend {
namespace {

PerBoot<PlayFabAuthService> instance;

}  // namespace

PlayFabAuthService& PlayFabAuthService::Instance() { return *instance; }
std::string PlayFabAuthService::GeneratePlayerGuid() { return "and_" + Common::GenerateUuid(); }

void PlayFabAuthService::AuthenticateGuid(const std::string& playerGuid, bool createAccount,
                                          Action<std::optional<LoginResult>> callback,
                                          Action<const PlayFabError&> errorCallback) {
  const LoginWithAndroidDeviceIDRequest request{
      .TitleId = PlayFabClientAPI::Settings().titleId,
      .AndroidDevice = Device::Model(),
      .OS = Device::OperatingSystem(),
      .AndroidDeviceId = playerGuid,
      .CreateAccount = createAccount,
      .InfoRequestParameters = infoRequestParams,
  };
  // Both callbacks are captured by value, because the reply may come after this method has
  // returned.
  PlayFabClientAPI::Call(request, [callback, errorCallback](const platform::Outcome<LoginResult>& outcome) {
    if (outcome.result) {
      instance->playFabId = outcome.result->PlayFabId;
      instance->sessionTicket = outcome.result->SessionTicket;
    }
    outcome.error&& errorCallback ? errorCallback(*outcome.error) : callback(outcome.result);
  });
}

}  // namespace backend
