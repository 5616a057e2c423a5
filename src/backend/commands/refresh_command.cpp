/*
 * Reads the player's inventory, the stored records and the title data in one command, then copies
 * what arrived into the mirror. `OnSend` starts the wanted reads, waits for them all, reports at
 * most one error and delivers whatever results there are. `SetCommunicationLocalStorage` goes
 * through that response piece by piece, so a part that is absent leaves the mirror's earlier value
 * standing.
 */
#include "backend/commands/refresh_command.h"

#include "backend/commands/state/command_module.h"
#include "backend/commands/state/communication_local_storage.h"
#include "engine/core/pending.h"

namespace backend {
namespace {

/// A read that is not wanted ends at once, with neither result nor error.
template <class Request>
Pending<platform::Outcome<typename Request::Result>> ReadIf(bool isWanted, const Request& request) {
  if (isWanted) return PlayFabClientAPI::Call(request);
  const Pending<platform::Outcome<typename Request::Result>> skipped;
  // Settles the answer before it is returned, so the `co_await` in `OnSend` does not wait for a
  // read that was never sent.
  skipped({});
  return skipped;
}

}  // namespace

// The presence test comes first because `at` throws for a key that is not there. A skipped or
// failed read and a missing key look the same to the caller.
std::optional<std::string> PlayFabRefreshUserDataAndInventoryResponse::ReadOnlyValue(const std::string& key) const {
  if (!readOnlyUserResult || !readOnlyUserResult->Data.contains(key)) return std::nullopt;
  return readOnlyUserResult->Data.at(key).Value;
}

Routine PlayFabRefreshUserDataAndInventoryCommand::OnSend() {
  // Not all of these keys reach the mirror: the battle state, `FORM_MIGRATE_ACCOUNT` and the retry
  // pass code are there only for whoever reads the response.
  const GetUserReadOnlyDataRequest recordKeys{{
      PlayerData::IS_MIGRATION_KEY,
      PlayerData::LOGIN_INFO_KEY,
      PlayerData::CLEARED_MISSION_KEY,
      PlayerData::HAVE_CHARACTERS_INFO,
      PlayerData::DISABLED_MIGRATE_ACCOUNT_KEY,
      PlayerData::BATTLE_CONTINUE_STATE,
      PlayerData::FORM_MIGRATE_ACCOUNT,
      PlayerData::MIGRATE_RETRY_PASS_CODE,
  }};
  const GetTitleDataRequest titleKeys{{
      TitleData::ANDROID_MASTER_DATA_VERSION,
      TitleData::ANDROID_APP_VERSION_MAX,
      TitleData::ANDROID_APP_VERSION_MIN,
  }};
  // With `InventoryOnly`, for example, the first read is sent and the other two end at once; `All`
  // sends all three.
  const auto wants = [this](RefreshType type) { return refreshType == RefreshType::All || refreshType == type; };
  const auto inventoryRead = ReadIf(wants(RefreshType::InventoryOnly), GetUserInventoryRequest());
  const auto recordsRead = ReadIf(wants(RefreshType::ReadUserDataOnly), recordKeys);
  const auto titleRead = ReadIf(wants(RefreshType::TitleDataOnly), titleKeys);

  // All three reads have been started by now, so waiting for them in turn costs about as long as
  // the slowest one, not the sum. Moving a `ReadIf` into its `co_await` would make them run one
  // after another.
  const auto inventory = co_await inventoryRead;
  const auto records = co_await recordsRead;
  const auto title = co_await titleRead;
  // When several reads fail, one error is reported: the inventory's before the records', and the
  // records' before the title's. The results of the reads that succeeded are still delivered with
  // it.
  Report(inventory.error ? inventory.error : records.error ? records.error : title.error);
  Deliver({{}, records.result, inventory.result, title.result});
}

void PlayFabRefreshUserDataAndInventoryCommand::SetCommunicationLocalStorage(const Response& response) {
  CommunicationLocalStorage& mirror = CommunicationLocalStorage::Instance();
  if (response.inventoryResult)
    PlayFabCommandModule::SetStorageVirtualCurrency(response.inventoryResult->VirtualCurrency);

  if (const auto code = response.ReadOnlyValue(PlayerData::IS_MIGRATION_KEY)) mirror.SetMigrationCode(*code);
  // A stored empty list clears the mirrored ids, while a missing or malformed record leaves them
  // alone.
  if (const auto ids = response.ReadOnlyRecord<std::vector<int>>(PlayerData::CLEARED_MISSION_KEY)) {
    mirror.SetClearMissionId(*ids);
  }
  if (const auto login = response.ReadOnlyRecord<LoginInfo>(PlayerData::LOGIN_INFO_KEY)) {
    mirror.SetTotalLoginCount(login->totalLogin);
    mirror.SetLastLoginTime(login->lastloginTime);
  }
  if (const auto account = response.ReadOnlyValue(PlayerData::DISABLED_MIGRATE_ACCOUNT_KEY)) {
    mirror.SetMigrationAccount(*account);
  }
  if (const auto heroes = response.ReadOnlyRecord<HaveCharacterInfo>(PlayerData::HAVE_CHARACTERS_INFO)) {
    mirror.SetHaveCharacterList(heroes->haveList);
  }

  // Only the master data version is mirrored. The highest and lowest app versions stay in the
  // response.
  if (const auto& title = response.titleDataResult;
      title && title->Data.contains(TitleData::ANDROID_MASTER_DATA_VERSION)) {
    mirror.SetMasterDataVersion(title->Data.at(TitleData::ANDROID_MASTER_DATA_VERSION));
  }
}

}  // namespace backend
