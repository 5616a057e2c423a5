/*
 * Works out a forging amount for a level, either on a straight line or from ascending level bands.
 */
#include "data/master/rows/equipment.h"

namespace data {

int MasterCollectiveEquipForgeAmountTable::AmountAt(int level) const {
  if (type == CollectiveEquipEquipForgeAmountType::Coefficient) return Grown(levelBaseValue, levelGrowthValue, level);
  if (type != CollectiveEquipEquipForgeAmountType::LevelStep || level < baseLevelSteps.at(0)) return 0;

  // With steps 1, 10 and 20, level 10 stays in band 0 and level 11 moves to band 1.
  std::size_t band = 0;
  while (band + 1 < baseLevelSteps.size() && level > baseLevelSteps[band + 1]) ++band;
  return levelStepGrowthCounts.at(band);
}

}  // namespace data
