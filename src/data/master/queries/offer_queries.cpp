/*
 * Finds names and icons for rewards and gacha prizes, and lists login bonuses, missions, gachas
 * and shop products by their fields. Names are resolved in two steps: the type of the reward or
 * prize picks a text id, and GetLocalizedText turns it into text. A text id of 0 stands for no
 * name and ends as an empty string, so a reward that points to a missing item, piece or hero
 * doesn't throw.
 */
#include <algorithm>

#include "data/master/queries/table_search.h"
#include "data/master/rows/characters.h"
#include "data/master/rows/equipment.h"
#include "data/master/rows/offers.h"

namespace data {
namespace {

/// The field's value, or 0 when there is no row.
template <class Row>
int IdIn(const RowPtr<Row>& row, int Row::*field) {
  return row ? (*row).*field : 0;
}

int ItemNameId(const RowPtr<MasterItem>& item) { return IdIn(item, &MasterItem::itemNameTextId); }
int EquipNameId(int id) { return IdIn(MasterLoader::FindCollectiveEquip(id), &MasterCollectiveEquip::equipNameTextId); }
int HeroNameId(int id) { return IdIn(MasterLoader::FindHero(id), &MasterHero::heroNameTextId); }

int RewardNameId(const MasterReward& reward) {
  switch (reward.rewardType) {
    case MasterRewardType::Jem: return TextId::PaidCurrencyName;
    case MasterRewardType::Money: return TextId::GoldCurrencyName;
    case MasterRewardType::Equip: return EquipNameId(reward.rewardId);
    case MasterRewardType::Item: return ItemNameId(MasterLoader::FindItem(reward.rewardId));
    case MasterRewardType::Chara: return HeroNameId(reward.rewardId);
    // Ticket rewards ignore rewardId and take the name of the first cached item in the ticket
    // category.
    case MasterRewardType::GachaTicket: return ItemNameId(MasterLoader::GetGachaTicketItemFirst());
    case MasterRewardType::GachaPoint: return TextId::GachaPointName;
    case MasterRewardType::ContinueTicket: return ItemNameId(MasterLoader::GetContinueTicketItemFirst());
  }
  return 0;
}

int PrizeNameId(const MasterGachaTable& prize) {
  // A name set on the prize itself wins over the name of what it gives.
  if (prize.displayNameTextId > 0) return prize.displayNameTextId;
  switch (prize.prizeType) {
    case MasterGachaTablePrizeType::Chara: return HeroNameId(prize.prizeId);
    // An Item prize is looked up among the collective equipment, not in the item table, so a
    // prizeId of 12 means piece 12.
    case MasterGachaTablePrizeType::Item: return EquipNameId(prize.prizeId);
  }
  return 0;
}

}  // namespace

std::string MasterLoader::GetRewardName(int id) { return GetLocalizedText(RewardNameId(*RequireReward(id))); }

int MasterLoader::GetRewardIconId(int id) {
  const auto reward = RequireReward(id);
  switch (reward->rewardType) {
    case MasterRewardType::Jem: return IconId::Paid;
    case MasterRewardType::Money: return IconId::Money;
    case MasterRewardType::Equip:
      return IdIn(FindCollectiveEquip(reward->rewardId), &MasterCollectiveEquip::masterIconId);
    case MasterRewardType::Item: return IdIn(FindItem(reward->rewardId), &MasterItem::masterIconId);
    // FindHero comes first because GetHeroIconIdByRarity throws for a positive id without a row.
    // The icon shown is that of rarity 1.
    case MasterRewardType::Chara: return FindHero(reward->rewardId) ? GetHeroIconIdByRarity(reward->rewardId, 1) : 0;
    case MasterRewardType::GachaTicket: return IconId::GachaTicket;
    case MasterRewardType::GachaPoint: return IconId::GachaPoint;
    case MasterRewardType::ContinueTicket: return IconId::ContinueTicket;
  }
  return 0;
}

bool MasterLoader::IsServerReward(int id) { return RequireReward(id)->IsServerReward(); }

std::vector<int> MasterLoader::GetLoginBonusIdByDay(int targetDay) {
  return IdsWhere<MasterLoginBonus>([targetDay](const MasterLoginBonus& bonus) { return bonus.day == targetDay; });
}

std::vector<int> MasterLoader::GetMissionCategoryIdList() { return AllIds<MasterMissionCategory>(); }

std::vector<int> MasterLoader::GetMissionIdsByCategoryId(int categoryId) {
  return IdsWhere<MasterMission>(
      [categoryId](const MasterMission& mission) { return mission.masterMissionCategoryId == categoryId; });
}

std::vector<int> MasterLoader::GetSortedGachaIdList() {
  // Gachas with an exeCount of 0 or below are left out before sorting.
  auto ids = IdsWhere<MasterGacha>([](const MasterGacha& gacha) { return gacha.exeCount > 0; });
  // The stable sort keeps the caching order among equals: ids 5, 6 and 7 with sort orders 2, 1 and
  // 2 come out as 6, 5, 7.
  std::stable_sort(ids.begin(), ids.end(),
                   [](int a, int b) { return RequireGacha(a)->sortOrder < RequireGacha(b)->sortOrder; });
  return ids;
}

std::vector<RowPtr<MasterGachaTable>> MasterLoader::GetGachaTableDataByGachaId(int gachaId) {
  return RowsWhere<MasterGachaTable>([gachaId](const MasterGachaTable& prize) { return prize.gachaId == gachaId; });
}

std::string MasterLoader::GetGachaTableItemName(int gachaTableId) {
  return GetLocalizedText(PrizeNameId(*RequireGachaTable(gachaTableId)));
}

std::vector<RowPtr<MasterShop>> MasterLoader::GetPlatformShopItems() {
  // Compares with one fixed platform name, so the platform that the game runs on plays no part.
  return RowsWhere<MasterShop>(
      [](const MasterShop& product) { return product.platform == MasterShop::PLATFORM_NAME_GOOGLE; });
}

}  // namespace data
