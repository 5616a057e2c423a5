#pragma once

#include "data/save/store/local_model.h"
#include "frame/masking/base58.h"

namespace data {

/// A mission whose reward was received.
struct LocalMission {
  Masked<int> masterMissionId;
  FIELDS(masterMissionId)
};

/// A gift message that was received.
struct LocalMessage {
  Base58Text itemInstanceId;
  FIELDS(itemInstanceId)
};

/// A gift that this device has asked the server for and not yet granted: the server uses a gift up when it answers,
/// so the claim is noted first, with the rewards that are the device's to grant.
struct LocalGiftClaim {
  Base58Text itemInstanceId;
  std::vector<Masked<int>> masterRewardIds;
  FIELDS(itemInstanceId, masterRewardIds)
};

/// A gacha result that was granted on this device.
struct LocalGacha {
  Base58Text itemInstanceId;
  Masked<int> gachaId, hitTableId;
  FIELDS(itemInstanceId, gachaId, hitTableId)
};

/// What this device has already done with things that the server hands out, so that nothing is granted twice.
/// Each `Add...` answers false, and adds nothing, for an id that is already listed.
class LocalServerManages : public LocalModel<LocalServerManages> {
 public:
  static constexpr std::string_view Name = "LocalServerManages";
  static constexpr std::string_view FileName = "pZwv9hAXAiY4GUWz.bin";

  const Records<LocalMission>& DoneMissionList() const { return doneMissionList; }
  bool DoneMissionExists(int masterId) const;
  bool AddDoneMission(int masterId);

  const Records<LocalMessage>& ReadMessageInstanceIdList() const { return readMessageInstanceIdList; }
  bool ReadMessageInstanceIdExists(std::string_view instanceId) const;
  bool AddReadMessageInstanceId(std::string_view instanceId);

  const Records<LocalGiftClaim>& GiftClaimList() const { return giftClaimList; }
  std::shared_ptr<LocalGiftClaim> FindGiftClaim(std::string_view instanceId) const;
  bool AddGiftClaim(std::string_view instanceId, const std::vector<int>& masterRewardIds);
  void RemoveGiftClaim(std::string_view instanceId);

  const Records<LocalGacha>& ReceiveGachaList() const { return receiveGachaList; }
  bool ReceiveGachaListExists(std::string_view instanceId) const;
  bool AddReceiveGachaList(std::string_view instanceId, int gachaId, int hitTableId);

  int TotalLoginCount() const { return totalLoginCount; }
  void SetTotalLoginCount(int count) { totalLoginCount = count; }
  /// Seconds since 1970, UTC.
  std::int64_t LastLoginTime() const { return lastLoginTime; }
  void SetLastLoginTime(std::int64_t time) { lastLoginTime = time; }
  WallTime GetLastLoginTimeDate() const { return WallTime(std::chrono::seconds(LastLoginTime())); }

  /// Set from when a transfer's data has arrived until it has been loaded.
  std::string MigratingCode() const { return migratingCode.Get(); }
  std::string MigrateRetryPassCode() const { return migrateRetryPassCode.Get(); }
  void SetMigrationInfo(std::string_view migrateCode, std::string_view retryPass);
  void ResetMigrationInfo() { SetMigrationInfo("", ""); }

 private:
  Records<LocalMission> doneMissionList;
  Records<LocalMessage> readMessageInstanceIdList;
  Records<LocalGacha> receiveGachaList;
  Records<LocalGiftClaim> giftClaimList;
  Masked<int> totalLoginCount;
  Masked<std::int64_t> lastLoginTime;
  Base58Text migratingCode, migrateRetryPassCode;
  FIELDS(doneMissionList, readMessageInstanceIdList, receiveGachaList, totalLoginCount, lastLoginTime, migratingCode,
         migrateRetryPassCode, giftClaimList)
};

}  // namespace data
