/*
 * Adds one set of equipment bonuses to another, field by field; CollectiveEquipController calls it
 * once per piece to build its sum.
 */
#include "data/master/collective_equip_data.h"

namespace data {

void ICollectiveEquipData::Accumulate(const ICollectiveEquipData& other) {
  // Ids are appended without a check for duplicates, so a skill on two pieces is listed twice, in
  // the order of the pieces.
  skillIds.insert(skillIds.end(), other.skillIds.begin(), other.skillIds.end());
  addHp += other.addHp;
  addRawAttack += other.addRawAttack;
  addBeastAttack += other.addBeastAttack;
  addDemonAttack += other.addDemonAttack;
  addFairyAttack += other.addFairyAttack;
  addFireAttack += other.addFireAttack;
  addFreezeAttack += other.addFreezeAttack;
  addThunderAttack += other.addThunderAttack;
  // Rates are added like the whole numbers, with no cap: 0.1 and 0.25 give 0.35. A field without a
  // line here would be missing from the sum.
  addResultAttackCorrectionRate += other.addResultAttackCorrectionRate;
  addCriticalRate += other.addCriticalRate;
  addKnockbackPower += other.addKnockbackPower;
  addResultDefenseResistance += other.addResultDefenseResistance;
  addRawResistance += other.addRawResistance;
  addBeastResistance += other.addBeastResistance;
  addDemonResistance += other.addDemonResistance;
  addFairyResistance += other.addFairyResistance;
  addFireResistance += other.addFireResistance;
  addFreezeResistance += other.addFreezeResistance;
  addThunderResistance += other.addThunderResistance;
  addAvoidanceRate += other.addAvoidanceRate;
  addKnockbackResistance += other.addKnockbackResistance;
  addMovementSpeed += other.addMovementSpeed;
}

}  // namespace data
