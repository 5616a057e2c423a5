/*
 * Works out the bonuses of one carried piece when the object is built. Health and attack values
 * depend on the piece's level, the others on its row alone. Nothing recalculates them later, so a
 * piece whose level has changed needs a new object.
 */
#include "data/rules/run/local_logic_field_collective_equip.h"

#include "data/master/master_loader.h"

namespace data {

// The row's lookup reads the id through `piece`, which must therefore be declared before `row`.
LocalLogicFieldCollectiveEquip::LocalLogicFieldCollectiveEquip(std::shared_ptr<LocalFieldCollectiveEquip> record)
    : piece(std::move(record)), row(MasterLoader::RequireCollectiveEquip(MasterCollectiveEquipId())) {
  // Holds exactly one entry, even when that is 0, so readers must expect a 0 id.
  skillIds = {GetMasterSkillId()};
  CalcCollectiveEquipParams();
}

void LocalLogicFieldCollectiveEquip::CalcCollectiveEquipParams() {
  addHp = row->HpAt(Level());
  addRawAttack = row->RawAttackAt(Level());
  addBeastAttack = row->BeastAttackAt(Level());
  addDemonAttack = row->DemonAttackAt(Level());
  addFairyAttack = row->FairyAttackAt(Level());
  addFireAttack = row->FireAttackAt(Level());
  addFreezeAttack = row->FreezeAttackAt(Level());
  addThunderAttack = row->ThunderAttackAt(Level());
  // From here on no level is passed: these values are the same for a piece at level 1 and at level
  // 10.
  addResultAttackCorrectionRate = row->ResultAttackCorrectionRate();
  addCriticalRate = row->CriticalRate();
  addKnockbackPower = row->KnockbackPower();
  addResultDefenseResistance = row->ResultDefenseResistance();
  addRawResistance = row->RawResistance();
  addBeastResistance = row->BeastResistance();
  addDemonResistance = row->DemonResistance();
  addFairyResistance = row->FairyResistance();
  addFireResistance = row->FireResistance();
  addFreezeResistance = row->FreezeResistance();
  addThunderResistance = row->ThunderResistance();
  addAvoidanceRate = row->AvoidanceRate();
  addKnockbackResistance = row->KnockbackResistance();
  addMovementSpeed = row->MovementSpeed();
}

}  // namespace data
