/*
 * Builds one spawned enemy over its saved record, rolls what it will drop and works out what it is
 * worth. Item rolls, weighted picks and the healing roll all draw from the enemy's one stream, so
 * an added, removed or reordered draw changes those after it, even with the same seed. Names,
 * experience, gold and the healing chance are looked up by enemy id, growing stats by monster id.
 */
#include "data/rules/characters/local_logic_field_enemy.h"

#include <numeric>

#include "data/master/master_loader.h"
#include "data/master/rows/stages.h"

namespace data {

LocalLogicFieldEnemy::LocalLogicFieldEnemy(const std::shared_ptr<LocalFieldEnemy>& record, int randomInitSeed,
                                           int characterLevel)
    : IFieldEnemyData(record),
      enemy(record),
      masterEnemyId(record->masterEnemyId),
      masterMonster(MasterLoader::RequireMonster) {
  SetLevel(characterLevel);
  InitRandom(randomInitSeed);
}

// Call this before the first MasterMonster(), since the row kept there does not follow a later
// change of id.
void LocalLogicFieldEnemy::SetEnemyId(int enemyId) {
  masterEnemyId = enemyId;
  enemy->masterMonsterId = MasterLoader::RequireEnemy(enemyId)->masterMonsterId.Value();
}

std::string LocalLogicFieldEnemy::GetEnemyName() const {
  return MasterLoader::GetLocalizedText(MasterLoader::RequireEnemy(masterEnemyId)->enemyNameMasterTextId);
}

// The healing roll is drawn even when isDrop is false, which leaves the item list empty.
void LocalLogicFieldEnemy::InitDrop(int tableId, bool isDrop) {
  dropMasterDropItemIds = isDrop ? CreateDropMasterDropItemIdList(tableId) : std::vector<int>();
  dropRandomOfHealItem = RollThousandths();
}

std::vector<int> LocalLogicFieldEnemy::CreateDropMasterDropItemIdList(int tableId) {
  const auto table = MasterLoader::FindDropItemTable(tableId);
  // Ids and weights must pair up, because an index drawn from the weights is used on the ids.
  if (!table || std::ssize(table->dropPercents) != table->lotteryCount ||
      table->masterDropItemIds.size() != table->lotteryWeights.size()) {
    return {};
  }
  std::vector<int> ids;
  // The last percentage is tried first: {500, 300} tests 300, then 500. Ids stay in the table
  // after a pick, so one can appear twice in the list.
  for (auto percent = table->dropPercents.rbegin(); percent != table->dropPercents.rend(); ++percent) {
    const int id = PickupMasterDropItem(*percent, table->masterDropItemIds, table->lotteryWeights);
    if (id >= 1) ids.push_back(id);
  }
  return ids;
}

int LocalLogicFieldEnemy::PickupMasterDropItem(int percent, const std::vector<int>& masterDropItemIds,
                                               const std::vector<int>& weights) {
  // At 300, a roll of 299 goes on to the pick and a roll of 300 gives nothing. A failed roll skips
  // the weighted draw and so uses one draw fewer.
  if (RollThousandths() >= percent) return 0;
  const auto index = WeightedIndex(weights, random.Range(0, std::reduce(weights.begin(), weights.end())));
  return index ? masterDropItemIds.at(*index) : 0;
}

int LocalLogicFieldEnemy::GetDropPercentOfHealItem() const {
  return MasterLoader::RequireEnemy(masterEnemyId)->dropHealItemPercent;
}

int LocalLogicFieldEnemy::GetDropExp() const {
  return enemy->dropExp + MasterLoader::GetEnemyDropExpByLevel(masterEnemyId, CharacterLevel());
}

int LocalLogicFieldEnemy::GetDropGold() const {
  return MasterLoader::GetEnemyDropGoldByLevel(masterEnemyId, CharacterLevel());
}

// Looked up afresh by the current monster id, not taken from the kept row.
RowPtr<MasterStatBlock> LocalLogicFieldEnemy::GrowingStats() const {
  return MasterLoader::RequireMonster(MasterMonsterId());
}

// Answers true for movement on water alone; for another skill the row is not even read.
bool LocalLogicFieldEnemy::HasSkill(AttackUniqueSkill skill) const {
  return skill == AttackUniqueSkill::WaterSurfaceMovement && MasterMonster()->canMoveOnWater;
}

int LocalLogicFieldEnemy::RollThousandths() {
  const auto [min, max] = MasterDropItemTable::GetDropPercentRandomRange();
  return random.Range(min, max);
}

}  // namespace data
