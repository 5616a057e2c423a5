#pragma once

#include <vector>

#include "backend/contract/records.h"
#include "frame/masking/base58.h"
#include "frame/masking/masked.h"

namespace backend {

/// The player's state as the back end last reported it. Commands write it and screens read it; it is never saved.
class CommunicationLocalStorage {
 public:
  static CommunicationLocalStorage& Instance();

  /// Empties all but the two versions.
  void Reset() { player = {}; }
  void Cleanup() { Reset(); }

  int PaidAmount() const { return player.paidAmount; }
  /// A rise counts towards the achievement `TotalConsumeGem`, unless it is the first news of the balance.
  void SetPaidAmount(int amount);
  int GachaTicket() const { return player.gachaTicket; }
  void SetGachaTicket(int amount) { player.gachaTicket = amount; }
  int GachaPoint() const { return player.gachaPoint; }
  void SetGachaPoint(int amount) { player.gachaPoint = amount; }
  int ContinueTicket() const { return player.continueTicket; }
  void SetContinueTicket(int amount) { player.continueTicket = amount; }

  std::vector<int> ClearMissionId() const { return {player.clearMissionId.begin(), player.clearMissionId.end()}; }
  void SetClearMissionId(const std::vector<int>& ids) { player.clearMissionId.assign(ids.begin(), ids.end()); }

  int TotalLoginCount() const { return player.totalLoginCount; }
  void SetTotalLoginCount(int count) { player.totalLoginCount = count; }
  /// Unix seconds.
  std::int64_t LastLoginTime() const { return player.lastloginTime; }
  void SetLastLoginTime(std::int64_t time) { player.lastloginTime = time; }

  /// The open transfer code, if any.
  std::string MigrationCode() const { return player.migrationCode.Get(); }
  void SetMigrationCode(std::string_view code) { player.migrationCode = code; }
  /// Not empty once this account has been moved away.
  std::string MigrationAccount() const { return player.migrationAccount.Get(); }
  void SetMigrationAccount(std::string_view account) { player.migrationAccount = account; }

  const std::vector<HaveCharacter>& HaveCharacterList() const { return player.haveCharacterList; }
  void SetHaveCharacterList(std::vector<HaveCharacter> list) { player.haveCharacterList = std::move(list); }
  const std::vector<InventoryItem>& MessageItems() const { return player.messageItems; }
  void SetMessageItems(std::vector<InventoryItem> items) { player.messageItems = std::move(items); }

  std::string ServerVersion() const { return serverVersion.Get(); }
  void SetServerVersion(std::string_view version) { serverVersion = version; }
  std::string MasterDataVersion() const { return masterDataVersion.Get(); }
  void SetMasterDataVersion(std::string_view version) { masterDataVersion = version; }

 private:
  struct PlayerState {
    bool isPaidAmountKnown = false;
    Masked<int> paidAmount, gachaTicket, gachaPoint, continueTicket;
    std::vector<Masked<int>> clearMissionId;
    Masked<int> totalLoginCount;
    Masked<std::int64_t> lastloginTime;
    Base58Text migrationCode, migrationAccount;
    std::vector<HaveCharacter> haveCharacterList;
    std::vector<InventoryItem> messageItems;
  };

  PlayerState player;
  Base58Text serverVersion, masterDataVersion;
};

}  // namespace backend
