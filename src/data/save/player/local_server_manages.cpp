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
  return FindRecord(readMessageInstanceIdList, &LocalMessage::itemInstanceId, Base58Text(instanceId)) != nullptr;
}

bool LocalServerManages::AddReadMessageInstanceId(std::string_view instanceId) {
  if (ReadMessageInstanceIdExists(instanceId)) return false;
  readMessageInstanceIdList.push_back(std::make_shared<LocalMessage>(LocalMessage{Base58Text(instanceId)}));
  return true;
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
  migratingCode = migrateCode;
  migrateRetryPassCode = retryPass;
}

}  // namespace data
