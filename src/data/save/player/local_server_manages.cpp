/*
 * Looks up, adds and removes the records by which the device remembers what it has handled. An add
 * first asks the lookup of its own list and appends only when that finds nothing, which keeps ids
 * unique within a list. The lists change in memory and no file is written here.
 */
#include "data/save/player/local_server_manages.h"

namespace data {

bool LocalServerManages::DoneMissionExists(int masterId) const {
  return FindRecord(doneMissionList, &LocalMission::masterMissionId, masterId) != nullptr;
}

bool LocalServerManages::AddDoneMission(int masterId) {
  if (DoneMissionExists(masterId)) return false;
  doneMissionList.push_back(std::make_shared<LocalMission>(LocalMission{masterId}));
  return true;
}

bool LocalServerManages::ReadMessageInstanceIdExists(std::string_view instanceId) const {
  // The text is wrapped in `Base58Text` so that it is compared with the stored field as the same
  // type.
  return FindRecord(readMessageInstanceIdList, &LocalMessage::itemInstanceId, Base58Text(instanceId)) != nullptr;
}

bool LocalServerManages::AddReadMessageInstanceId(std::string_view instanceId) {
  if (ReadMessageInstanceIdExists(instanceId)) return false;
  readMessageInstanceIdList.push_back(std::make_shared<LocalMessage>(LocalMessage{Base58Text(instanceId)}));
  return true;
}

std::shared_ptr<LocalGiftClaim> LocalServerManages::FindGiftClaim(std::string_view instanceId) const {
  return FindRecord(giftClaimList, &LocalGiftClaim::itemInstanceId, Base58Text(instanceId));
}

bool LocalServerManages::AddGiftClaim(std::string_view instanceId, const std::vector<int>& masterRewardIds) {
  // A second claim for a listed gift keeps the first rewards: after {1, 2}, a call with {3}
  // changes nothing.
  if (FindGiftClaim(instanceId)) return false;
  giftClaimList.push_back(std::make_shared<LocalGiftClaim>(
      LocalGiftClaim{Base58Text(instanceId), {masterRewardIds.begin(), masterRewardIds.end()}}));
  return true;
}

void LocalServerManages::RemoveGiftClaim(std::string_view instanceId) {
  // The id is converted once, in the capture, and not again for each claim. An unlisted id removes
  // nothing.
  std::erase_if(giftClaimList,
                [id = Base58Text(instanceId)](const auto& claim) { return claim->itemInstanceId == id; });
}

bool LocalServerManages::ReceiveGachaListExists(std::string_view instanceId) const {
  return FindRecord(receiveGachaList, &LocalGacha::itemInstanceId, Base58Text(instanceId)) != nullptr;
}

bool LocalServerManages::AddReceiveGachaList(std::string_view instanceId, int gachaId, int hitTableId) {
  if (ReceiveGachaListExists(instanceId)) return false;
  receiveGachaList.push_back(std::make_shared<LocalGacha>(LocalGacha{Base58Text(instanceId), gachaId, hitTableId}));
  return true;
}

void LocalServerManages::SetMigrationInfo(std::string_view migrateCode, std::string_view retryPass) {
  // Both codes change together; `ResetMigrationInfo` passes two empty strings through here.
  migratingCode = migrateCode;
  migrateRetryPassCode = retryPass;
}

}  // namespace data
