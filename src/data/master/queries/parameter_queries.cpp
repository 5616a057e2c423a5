/*
 * Reads limits and slip damage from the single game parameter row, which must be cached first.
 * Each of the four slip damage kinds passes its own span to one shared formula.
 */
#include <cmath>

#include "data/master/master_loader.h"
#include "data/master/rows/game_parameter.h"
#include "data/master/rows/stat_block.h"

namespace data {

// Rarities count from 1, so rarity 1 reads index 0.
int MasterLoader::GetEquipmentMaxLevelByRarity(int rarity) { return LoadGameParameter()->equipMaxLevel.at(rarity - 1); }

int MasterLoader::GetFusionMaterialNumByRarity(int rarity) {
  return LoadGameParameter()->fusionNeedEquipNum.at(rarity - 1);
}

int MasterLoader::GetCommonSlipDamageByLevel(int level) {
  const auto parameter = LoadGameParameter();
  return Grown(parameter->slipDamageCommon, parameter->slipDamageCommonGrowthCoef, level);
}

int MasterLoader::GetDefaultSlipDamagePoison(int level) {
  return GetDefaultSlipDamageInternal(level, LoadGameParameter()->SlipDamagePoisonSpan());
}

int MasterLoader::GetDefaultSlipDamageFire(int level) {
  return GetDefaultSlipDamageInternal(level, LoadGameParameter()->SlipDamageFireSpan());
}

int MasterLoader::GetDefaultSlipDamageFreeze(int level) {
  return GetDefaultSlipDamageInternal(level, LoadGameParameter()->SlipDamageFreezeSpan());
}

int MasterLoader::GetDefaultSlipDamageThunder(int level) {
  return GetDefaultSlipDamageInternal(level, LoadGameParameter()->SlipDamageThunderSpan());
}

int MasterLoader::GetDefaultSlipDamageInternal(int level, float span) {
  const auto damage = static_cast<float>(GetCommonSlipDamageByLevel(level));
  // Scales the common damage by the span's share of SlipDamagePerSpan and rounds up: a damage of 7
  // with a span of 0.5 and a divisor of 1 gives 3.5 and then 4.
  return static_cast<int>(std::ceil(damage * span / LoadGameParameter()->SlipDamagePerSpan()));
}

}  // namespace data
