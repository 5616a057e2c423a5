/*
 * Works out the numbers of heroes, allies, monsters, enemies and collective equipment for a rarity
 * or level, and turns some of them into labelled lists for display. Stats come from the row's own
 * methods, while enemy drops go through Grown with the row's base and growth rate. The two
 * parameter lists share ListOffence for their first entries and then add what differs.
 */
#include <cmath>

#include "data/master/queries/table_search.h"
#include "data/master/rows/characters.h"
#include "data/master/rows/equipment.h"

namespace data {
namespace {

// Labels are consecutive text ids, so the order of the values must match the order of the texts:
// three values from label 10 get the labels 10, 11 and 12.
void AddNumbers(MasterLoader::ParameterList& list, int firstLabelId, std::initializer_list<int> values) {
  for (const int value : values)
    list.emplace_back(MasterLoader::GetLocalizedText(firstLabelId++), std::to_string(value));
}

/// The entries that the lists of an ally and of a piece both start with.
MasterLoader::ParameterList ListOffence(std::string name, const MasterStatBlock& stats, int step) {
  // The step is a rarity for an ally and a level for a piece of equipment, and both are shown
  // under the same level label.
  MasterLoader::ParameterList list = {{MasterLoader::GetLocalizedText(TextId::RefNameLabelId), std::move(name)}};
  AddNumbers(list, TextId::RefLevelLabelId, {step});
  AddNumbers(list, TextId::RefHpLabelId, {stats.HpAt(step)});
  AddNumbers(list, TextId::RefAttackParameterLabelStartingId,
             {stats.RawAttackAt(step), stats.BeastAttackAt(step), stats.DemonAttackAt(step), stats.FairyAttackAt(step),
              stats.FireAttackAt(step), stats.FreezeAttackAt(step), stats.ThunderAttackAt(step),
              MasterLoader::ValueToPercent(stats.criticalRate), MasterLoader::ValueToPercent(stats.knockbackPower)});
  return list;
}

}  // namespace

#define STAT(Stat)                                                                                               \
  int MasterLoader::GetHero##Stat##ByRarity(int id, int rarity) { return RequireHero(id)->Stat##At(rarity); }    \
  int MasterLoader::GetAlly##Stat##ByRarity(int id, int rarity) { return RequireAlly(id)->Stat##At(rarity); }    \
  int MasterLoader::GetMonster##Stat##ByLevel(int id, int level) { return RequireMonster(id)->Stat##At(level); } \
  int MasterLoader::GetCollectiveEquip##Stat##ByLevel(int id, int level) {                                       \
    return RequireCollectiveEquip(id)->Stat##At(level);                                                          \
  }
GROWING_STATS(STAT)
#undef STAT

int MasterLoader::GrowthFormulaA(int baseValue, int growthCoefficient, int level) {
  return Grown(baseValue, growthCoefficient, level);
}

// Adds the full level times the coefficient and has no lower limit: 100 + 5 * 10 - 20 gives 130,
// but 10 + 2 * 1 - 20 gives -8.
int MasterLoader::GrowthFormulaB(int baseValue, int growthCoefficient, int level, int reductionValue) {
  return baseValue + growthCoefficient * level - reductionValue;
}

std::vector<int> MasterLoader::GetHeroIdList() { return AllIds<MasterHero>(); }

int MasterLoader::GetHeroIconIdByRarity(int id, int rarity) {
  const auto hero = LoadHero(id);
  // Rarities count from 1 and the icons from 0, so rarity 3 reads index 2. The null check covers
  // ids of 0 or below, as LoadHero throws for other ids without a row.
  if (!hero || rarity < 1 || rarity > std::ssize(hero->masterIconIds)) return 0;
  return hero->masterIconIds[rarity - 1];
}

int MasterLoader::MasterHeroIdToMasterHeroCategoryId(int masterHeroId) {
  const auto hero = LoadHero(masterHeroId);
  return hero ? hero->masterHeroCategoryId : 0;
}

RowPtr<MasterMonster> MasterLoader::GetMasterMonsterByEnemyId(int masterEnemyId) {
  const auto enemy = LoadEnemy(masterEnemyId);
  return enemy ? LoadMonster(enemy->masterMonsterId) : nullptr;
}

int MasterLoader::GetEnemyDropExpByLevel(int masterEnemyId, int level) {
  // Find rather than Load, so that an unknown enemy drops 0 instead of throwing.
  const auto enemy = FindEnemy(masterEnemyId);
  return enemy ? Grown(enemy->additinalDropExpBase, enemy->additionalDropExpGrowthRate, level) : 0;
}

int MasterLoader::GetEnemyDropGoldByLevel(int masterEnemyId, int level) {
  const auto enemy = FindEnemy(masterEnemyId);
  return enemy ? Grown(enemy->dropGoldBase, enemy->dropGoldGrowthRate, level) : 0;
}

MasterLoader::ParameterList MasterLoader::GetAllyParamterListByRarity(int masterAllyId, int rarity) {
  const auto ally = RequireAlly(masterAllyId);
  // The two resistances are multiplied as the share of damage that gets through, and the rest is
  // shown as blocked: 0.5 and 0.5 give 25 percent through and 75 blocked. Rounding the share up
  // rounds the blocked figure down, and a product above 1 makes it negative.
  const auto blocked = [&ally](float resistance) {
    return 100 - RateToPercent(ally->ResultDefenseResistance() * resistance);
  };
  ParameterList list = ListOffence(ally->allyName, *ally, rarity);
  AddNumbers(list, TextId::RefDefenseParameterLabelStartingId,
             {blocked(ally->RawResistance()), blocked(ally->BeastResistance()), blocked(ally->DemonResistance()),
              blocked(ally->FairyResistance()), blocked(ally->FireResistance()), blocked(ally->FreezeResistance()),
              blocked(ally->ThunderResistance())});
  AddNumbers(list, TextId::RefAvoidanceLabelStartingId,
             {ValueToPercent(ally->avoidanceRate), ValueTo2Unit(ally->movementSpeed)});
  return list;
}

MasterLoader::ParameterList MasterLoader::GetCollectiveEquipParameterListByLevel(int id, int level) {
  const auto equip = RequireCollectiveEquip(id);
  ParameterList list = ListOffence(GetLocalizedText(equip->equipNameTextId), *equip, level);
  AddNumbers(list, TextId::RefAvoidanceLabelStartingId, {ValueToPercent(equip->avoidanceRate)});
  return list;
}

int MasterLoader::ValueToPercent(int thousandths) {
  // Converted to float before dividing, because integer division would drop the fraction that is
  // to be rounded up: 125 gives 12.5 and then 13.
  return static_cast<int>(std::ceil(static_cast<float>(thousandths) / 10));
}

int MasterLoader::RateToPercent(float rate) { return static_cast<int>(std::ceil(rate * 100)); }

int MasterLoader::ValueTo2Unit(int thousandths) {
  // Tenfold coarser than ValueToPercent: 250 gives 2.5 and then 3.
  return static_cast<int>(std::ceil(static_cast<float>(thousandths) / 100));
}

}  // namespace data
