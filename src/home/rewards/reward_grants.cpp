#include "home/rewards/reward_grants.h"

#include "data/master/master_loader.h"
#include "data/master/rows/equipment.h"
#include "data/master/rows/offers.h"
#include "data/rules/collection/local_logic_hero_box.h"
#include "data/save/models.h"
#include "ui/toolkit/icons/ui_icon_pool.h"

namespace home {

AnalyticsSender::InputReward GrantRewardByMasterRewardId(int masterRewardId) {
  const auto reward = MasterLoader::RequireReward(masterRewardId);
  const auto& saves = LocalModelLoader::Instance();
  const int id = reward->rewardId, amount = reward->rewardNum;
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
      UIIconPool::Instance()->Pool(MasterLoader::RequireCollectiveEquip(id)->masterIconId, 1);
      granted.getEquipId = id;
      break;
    case MasterRewardType::Chara: {
      const int rarity = LocalLogicHeroBox(saves.HeroBox()).Add(id).hero->Rarity();
      UIIconPool::Instance()->Pool(MasterLoader::GetHeroIconIdByRarity(id, rarity), 1);
      break;
    }
    case MasterRewardType::Money:
      saves.Player()->AddGold(amount);
      granted.getMoney = amount;
      break;
    case MasterRewardType::GachaTicket: granted.getGachaTicketCount = amount; break;
    case MasterRewardType::GachaPoint: granted.getGachaPoint = amount; break;
    case MasterRewardType::Jem:
    case MasterRewardType::ContinueTicket: break;
  }
  return granted;
}

bool ExistCheckClearedMission() {
  // TODO: measure each unclaimed mission with HomeMissionPanel::GetMissionProgress.
  return false;
}

}  // namespace home
