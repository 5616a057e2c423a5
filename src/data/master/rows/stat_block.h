/*
 * Computes stats from the whole numbers of a table row. A stat that grows is stored as a base and
 * a growth, and its `At` function passes the pair to `Grown` with a rarity or level. The
 * thousandths come out as floats through getters that take no step. No call changes the row, so a
 * result depends only on the fields and the step.
 */
#pragma once

#include "data/master/rows/master_data_model.h"

namespace data {

/// A value at a rarity or level, which counts from 1.
constexpr int Grown(int base, int growth, int step) {
  // Step 1 gives the base itself: with base 1000 and growth 50, step 1 is 1000 and step 3 is 1100.
  // The step is not clamped, so 0 gives 950. The sum is worked out in `long long` to keep the
  // product from overflowing, but the result still has to fit an `int`.
  return static_cast<int>(base + static_cast<long long>(growth) * (step - 1LL));
}

/// The stats that heroes, allies, monsters and equipment share. HP and attacks grow with the rarity of a hero or ally
/// and with the level of a monster or piece; the other fields are thousandths. A resistance is a factor on the damage
/// taken, so 1000 takes it all.
struct MasterStatBlock : MasterDataModel {
  int baseHp = 1000;
  // Despite the name this is an amount added per step, not a ratio: 50 means 50 more HP each time.
  // The attack growth rates work the same way.
  int growthRateHp = 50;
  int resultAttackCorrectionRate = 1000;
  int rawAttackBase = 100;
  int rawAttackGrowthRate = 0;
  int beastAttackBase = 100;
  int beastAttackGrowthRate = 0;
  int demonAttackBase = 100;
  int demonAttackGrowthRate = 0;
  int fairyAttackBase = 100;
  int fairyAttackGrowthRate = 0;
  int fireAttackBase = 100;
  int fireAttackGrowthRate = 0;
  int freezeAttackBase = 100;
  int freezeAttackGrowthRate = 0;
  int thunderAttackBase = 100;
  int thunderAttackGrowthRate = 0;
  int criticalRate = 0;
  int knockbackPower = 0;
  // From here to `thunderResistance`, lower is stronger: 800 lets through 0.8 of the damage.
  int resultDefenseResistance = 1000;
  int rawResistance = 1000;
  int beastResistance = 1000;
  int demonResistance = 1000;
  int fairyResistance = 1000;
  int fireResistance = 1000;
  int freezeResistance = 1000;
  int thunderResistance = 1000;
  int avoidanceRate = 0;
  // Starts at 0, unlike the damage resistances above, which start at 1000.
  int knockbackResistance = 0;
  int movementSpeed = 0;

  int HpAt(int step) const { return Grown(baseHp, growthRateHp, step); }
  int RawAttackAt(int step) const { return Grown(rawAttackBase, rawAttackGrowthRate, step); }
  int BeastAttackAt(int step) const { return Grown(beastAttackBase, beastAttackGrowthRate, step); }
  int DemonAttackAt(int step) const { return Grown(demonAttackBase, demonAttackGrowthRate, step); }
  int FairyAttackAt(int step) const { return Grown(fairyAttackBase, fairyAttackGrowthRate, step); }
  int FireAttackAt(int step) const { return Grown(fireAttackBase, fireAttackGrowthRate, step); }
  int FreezeAttackAt(int step) const { return Grown(freezeAttackBase, freezeAttackGrowthRate, step); }
  int ThunderAttackAt(int step) const { return Grown(thunderAttackBase, thunderAttackGrowthRate, step); }
  // Grows each of the seven attacks on its own, then adds them as `int`. The defaults give 700 at
  // any step; with a fire growth of 10, step 5 gives 740.
  int AllAttackAt(int step) const {
    return RawAttackAt(step) + BeastAttackAt(step) + DemonAttackAt(step) + FairyAttackAt(step) + FireAttackAt(step) +
           FreezeAttackAt(step) + ThunderAttackAt(step);
  }

  // These getters differ from their fields only in the first letter, and by a factor of 1000:
  // `criticalRate` of 50 is `CriticalRate()` of 0.05.
  float ResultAttackCorrectionRate() const { return FromThousandths(resultAttackCorrectionRate); }
  float CriticalRate() const { return FromThousandths(criticalRate); }
  float KnockbackPower() const { return FromThousandths(knockbackPower); }
  float ResultDefenseResistance() const { return FromThousandths(resultDefenseResistance); }
  float RawResistance() const { return FromThousandths(rawResistance); }
  float BeastResistance() const { return FromThousandths(beastResistance); }
  float DemonResistance() const { return FromThousandths(demonResistance); }
  float FairyResistance() const { return FromThousandths(fairyResistance); }
  float FireResistance() const { return FromThousandths(fireResistance); }
  float FreezeResistance() const { return FromThousandths(freezeResistance); }
  float ThunderResistance() const { return FromThousandths(thunderResistance); }
  float AvoidanceRate() const { return FromThousandths(avoidanceRate); }
  float KnockbackResistance() const { return FromThousandths(knockbackResistance); }
  float MovementSpeed() const { return FromThousandths(movementSpeed); }

  // A new stat has to be named here as well, or the field walk that reads rows passes it by.
  FIELDS_WITH(MasterDataModel, baseHp, growthRateHp, resultAttackCorrectionRate, rawAttackBase, rawAttackGrowthRate,
              beastAttackBase, beastAttackGrowthRate, demonAttackBase, demonAttackGrowthRate, fairyAttackBase,
              fairyAttackGrowthRate, fireAttackBase, fireAttackGrowthRate, freezeAttackBase, freezeAttackGrowthRate,
              thunderAttackBase, thunderAttackGrowthRate, criticalRate, knockbackPower, resultDefenseResistance,
              rawResistance, beastResistance, demonResistance, fairyResistance, fireResistance, freezeResistance,
              thunderResistance, avoidanceRate, knockbackResistance, movementSpeed)
};

}  // namespace data
