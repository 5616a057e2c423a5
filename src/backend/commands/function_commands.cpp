/*
 * Copies what the server functions return into the device's `CommunicationLocalStorage`. Each
 * override runs the base class's step first and then stores the fields particular to its own
 * command. The returns are read without a check, so a response must have its optional filled
 * before it gets here.
 */
#include "backend/commands/function_commands.h"

#include "backend/commands/state/communication_local_storage.h"
#include "backend/contract/common.h"

namespace backend {
namespace {

CommunicationLocalStorage& Mirror() { return CommunicationLocalStorage::Instance(); }

}  // namespace

void PlayFabExecuteGachaCommand::SetCommunicationLocalStorage(const Response& response) {
  FunctionCommand::SetCommunicationLocalStorage(response);
  // The server sends the updated list, so nothing is merged here.
  Mirror().SetHaveCharacterList(response.gachaReturn->updatedHaveCharacters);
}

void PlayFabExecuteLoginBonusCommand::SetCommunicationLocalStorage(const Response& response) {
  FunctionCommand::SetCommunicationLocalStorage(response);
  Mirror().SetTotalLoginCount(response.loginReturn->totalLoginCount);
  Mirror().SetLastLoginTime(response.loginReturn->lastloginTime);
}

void PlayFabExecuteClearMissionCommand::SetCommunicationLocalStorage(const Response& response) {
  FunctionCommand::SetCommunicationLocalStorage(response);
  Mirror().SetClearMissionId(response.clearMissionReturn->updatedClearMissionIds);
  Mirror().SetHaveCharacterList(response.clearMissionReturn->updatedHaveCharacters);
}

void PlayFabExecuteReceiveGiftMessageCommand::SetCommunicationLocalStorage(const Response& response) {
  FunctionCommand::SetCommunicationLocalStorage(response);
  Mirror().SetHaveCharacterList(response.receiveGiftMessageReturn->updatedHaveCharacters);
}

// Joins the command's unique id to the UUID's part before the first underscore: 7 and `ab_cd` give
// `7ab`. Without an underscore the whole UUID is used.
std::string PlayFabExecuteConsumeCurrencyCommand::CreateHash() const {
  const std::string uuid = Common::GenerateUuid();
  return std::to_string(GetUniqueId()) + uuid.substr(0, uuid.find('_'));
}

}  // namespace backend
