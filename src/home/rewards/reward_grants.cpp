/*
 * Applies rewards to the local save, words them for display and looks for missions that are ready
 * to claim. A grant starts from the reward's master row, writes to the box that fits its type and
 * returns a record for analytics. The mission check compares progress with each mission's goal and
 * passes over the ids already claimed.
 */
#include "home/rewards/reward_grants.h"

#include "data/master/master_loader.h"
#include "data/master/rows/equipment.h"
#include "data/master/rows/offers.h"
#include "data/rules/collection/local_logic_hero_box.h"
#include "data/save/models.h"
#include "home/rewards/missions/home_mission_panel.h"
#include "ui/toolkit/icons/ui_icon_pool.h"

namespace home {

// Both refusals come before the switch, so an empty result means that the save was not touched.
// Saving is left to the caller, which can then store several grants at once.
std::optional<AnalyticsSender::InputReward> GrantRewardByMasterRewardId(int masterRewardId) {
  const auto reward = MasterLoader::FindReward(masterRewardId);
  if (!reward) return std::nullopt;
  const auto& saves = LocalModelLoader::Instance();
  const int id = reward->rewardId, amount = reward->rewardNum;
  // A piece or a hero without a row would break every list that shows it.
  const auto piece = reward->rewardType == MasterRewardType::Equip ? MasterLoader::FindCollectiveEquip(id) : nullptr;
  if (reward->rewardType == MasterRewardType::Equip && !piece) return std::nullopt;
  if (reward->rewardType == MasterRewardType::Chara && !MasterLoader::FindHero(id)) return std::nullopt;
  AnalyticsSender::InputReward granted{.rewardType = static_cast<int>(reward->rewardType)};

  switch (reward->rewardType) {
    case MasterRewardType::Item:
      saves.ItemBox()->AddItem(id, amount);
      granted.getItemId = id;
      granted.getItemCount = amount;
      break;
    case MasterRewardType::Equip:
      saves.CollectiveEquipBox()->AddCollectiveEquip(id, /*level=*/1);
      saves.Achievement()->AddEquipmentAcquisitionHistory(id, 1);
      UIIconPool::Instance()->Pool(piece->masterIconId, 1);
      granted.getEquipId = id;
      break;
    case MasterRewardType::Chara: {
      // The icon depends on rarity, so it is taken from the hero that Add returns and not from the
      // master row.
      const int rarity = LocalLogicHeroBox(saves.HeroBox()).Add(id).hero->Rarity();
      UIIconPool::Instance()->Pool(MasterLoader::GetHeroIconIdByRarity(id, rarity), 1);
      break;
    }
    case MasterRewardType::Money:
      saves.Player()->AddGold(amount);
      granted.getMoney = amount;
      break;
    // Tickets and points change nothing in the save here; their amounts only go into the returned
    // record.
    case MasterRewardType::GachaTicket: granted.getGachaTicketCount = amount; break;
    case MasterRewardType::GachaPoint: granted.getGachaPoint = amount; break;
    // The record carries just the type, yet it is still returned, so the caller does not take
    // these for a failed grant.
    case MasterRewardType::Jem:
    case MasterRewardType::ContinueTicket: break;
  }
  return granted;
}

std::string RewardLine(const std::string& name, int amount) {
  return MasterLoader::GetLocalizedText(TextId::GetRewardNumText, {name, std::to_string(amount)});
}

// Ids without a row are skipped, so the result can be shorter than the input and its positions
// need not match.
std::vector<std::string> RewardLines(const std::vector<int>& masterRewardIds) {
  std::vector<std::string> lines;
  for (const int id : masterRewardIds) {
    if (const auto reward = MasterLoader::FindReward(id)) {
      lines.push_back(RewardLine(MasterLoader::GetRewardName(id), reward->rewardNum));
    }
  }
  return lines;
}

// Stops at the first hit. Progress may pass the goal, hence the comparison by at least: with a
// goal of 10, a progress of 12 counts and 9 does not.
bool ExistCheckClearedMission(const std::vector<int>& claimedIds) {
  for (const int categoryId : MasterLoader::GetMissionCategoryIdList()) {
    for (const int id : MasterLoader::GetMissionIdsByCategoryId(categoryId)) {
      if (std::ranges::count(claimedIds, id) > 0) continue;
      const auto mission = MasterLoader::RequireMission(id);
      if (HomeMissionPanel::GetMissionProgress(*mission) >= mission->conditionsNum) return true;
    }
  }
  return false;
}

// Takes the claimed ids from the done missions in the local save.
bool ExistCheckClearedMission() {
  std::vector<int> claimedIds;
  for (const auto& done : LocalModelLoader::Instance().ServerManages()->DoneMissionList()) {
    claimedIds.push_back(done->masterMissionId);
  }
  return ExistCheckClearedMission(claimedIds);
}

}  // namespace home
