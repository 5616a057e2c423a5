/*
 * Moves the save files between accounts by way of PlayFab user data. The old device uploads them
 * as JSON text under their save keys, and the new one reads them back from the old account by the
 * same keys. Both directions handle the equipment box in a request of its own.
 */
#include "backend/commands/migration_commands.h"

#include "backend/commands/state/communication_local_storage.h"
#include "engine/core/field_values.h"

namespace backend {
namespace {

using Bytes = std::vector<std::uint8_t>;

/// By far the largest save, so it travels alone.
std::string EquipBoxKey() { return EnumExtend::GetSaveKey(PlayerData::SaveBinaryKeyType::LocalCollectiveEquipBox); }

}  // namespace

Routine PlayFabUploadMigrationDataCommand::OnSend() {
  TextMap others;
  TextMap equipBox;
  for (const auto& [key, file] : LocalModelLoader::Instance().GetStorageMigrationData()) {
    (key == EquipBoxKey() ? equipBox : others)[key] = ToJsonText(Bytes(file.begin(), file.end()));
  }

  Response response;
  std::optional<PlayFabError> lastError;
  for (const TextMap* const records : {&others, &equipBox}) {
    // Public, because the new device reads these records while logged in to a different account.
    const auto outcome = co_await PlayFabClientAPI::Call(UpdateUserDataRequest{*records, UserDataPermission::Public});
    if (outcome.result) response.response = outcome.result;
    // Kept across the loop, so a second write that succeeds does not hide a first one that failed.
    // The second write is sent in either case.
    if (outcome.error) lastError = outcome.error;
    Report(lastError);
  }
  Deliver(response);
}

void PlayFabExecuteSendMigrationCommand::SetCommunicationLocalStorage(const Response& response) {
  FunctionCommand::SetCommunicationLocalStorage(response);
  const std::string& code = response.sendMigrationReturn->migrationCode;
  if (!code.empty()) CommunicationLocalStorage::Instance().SetMigrationCode(code);
}

// Needs receiveMigrationReturn to be filled already, since ReadSaves takes the old account's id
// from it.
Routine PlayFabExecuteReceiveMigrationCommand::FollowUp() {
  std::vector<std::string> otherKeys;
  for (const auto type : requestParam.receiveSaveDataKeyName) otherKeys.push_back(EnumExtend::GetSaveKey(type));
  std::erase(otherKeys, EquipBoxKey());

  co_await ReadSaves({EquipBoxKey()});
  co_await ReadSaves(otherKeys);
  // A failed read keeps its own code, which may allow a retry.
  if (GetErrorCode() == 0 && obtained.migrationSaveData.size() != requestParam.receiveSaveDataKeyName.size()) {
    InvokeErrorCallback("Data that does not exist", static_cast<int>(ServerErrorCode::DefaultErrorCode));
  }
}

Routine PlayFabExecuteReceiveMigrationCommand::ReadSaves(std::vector<std::string> keys) {
  const GetUserDataRequest request{obtained.receiveMigrationReturn->migrationFromUserId, std::move(keys)};
  const auto outcome = co_await PlayFabClientAPI::Call(request);
  Report(outcome.error);
  if (outcome.error) co_return;
  for (const auto& [key, record] : outcome.result->Data) {
    const auto bytes = TryFromJsonText<Bytes>(record.Value);
    // Indexing the map creates the entry, so it happens only for text that parses. With ten keys
    // asked for and one missing or unreadable, nine entries remain and the count check in FollowUp
    // fails the command.
    if (bytes) obtained.migrationSaveData[key].assign(bytes->begin(), bytes->end());
  }
}

}  // namespace backend
