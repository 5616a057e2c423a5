/*
 * Holds the bonuses of equipment behind read-only getters and sums them over several pieces. A
 * single piece and a sum share one base type, so code that reads bonuses need not know which it
 * has. The controller walks its pieces in the constructor and adds each to its own zeroed fields,
 * so later changes to a piece do not reach the sum.
 */
#pragma once

#include <memory>
#include <ranges>
#include <vector>

namespace data {

/// What equipment adds to its wearer: one piece's share, or a sum. Floats are plain values, not thousandths.
class ICollectiveEquipData {
 public:
  // Returns a reference into this object, which must outlive its use.
  const std::vector<int>& MasterSkillIds() const { return skillIds; }
  int AddHp() const { return addHp; }
  int AddRawAttack() const { return addRawAttack; }
  int AddBeastAttack() const { return addBeastAttack; }
  int AddDemonAttack() const { return addDemonAttack; }
  int AddFairyAttack() const { return addFairyAttack; }
  int AddFireAttack() const { return addFireAttack; }
  int AddFreezeAttack() const { return addFreezeAttack; }
  int AddThunderAttack() const { return addThunderAttack; }
  float AddResultAttackCorrectionRate() const { return addResultAttackCorrectionRate; }
  float AddCriticalRate() const { return addCriticalRate; }
  float AddKnockbackPower() const { return addKnockbackPower; }
  float AddResultDefenseResistance() const { return addResultDefenseResistance; }
  float AddRawResistance() const { return addRawResistance; }
  float AddBeastResistance() const { return addBeastResistance; }
  float AddDemonResistance() const { return addDemonResistance; }
  float AddFairyResistance() const { return addFairyResistance; }
  float AddFireResistance() const { return addFireResistance; }
  float AddFreezeResistance() const { return addFreezeResistance; }
  float AddThunderResistance() const { return addThunderResistance; }
  float AddAvoidanceRate() const { return addAvoidanceRate; }
  float AddKnockbackResistance() const { return addKnockbackResistance; }
  float AddMovementSpeed() const { return addMovementSpeed; }

 protected:
  // The adding sits in the base class because C++ does not let a derived class read protected
  // fields through a reference to the base.
  void Accumulate(const ICollectiveEquipData& other);

  std::vector<int> skillIds;
  // The zero defaults matter: the summing constructor adds onto them without setting them first.
  int addHp = 0;
  int addRawAttack = 0;
  int addBeastAttack = 0;
  int addDemonAttack = 0;
  int addFairyAttack = 0;
  int addFireAttack = 0;
  int addFreezeAttack = 0;
  int addThunderAttack = 0;
  float addResultAttackCorrectionRate = 0;
  float addCriticalRate = 0;
  float addKnockbackPower = 0;
  float addResultDefenseResistance = 0;
  float addRawResistance = 0;
  float addBeastResistance = 0;
  float addDemonResistance = 0;
  float addFairyResistance = 0;
  float addFireResistance = 0;
  float addFreezeResistance = 0;
  float addThunderResistance = 0;
  float addAvoidanceRate = 0;
  float addKnockbackResistance = 0;
  float addMovementSpeed = 0;
};

/// The sum of a set of pieces, taken once.
class CollectiveEquipController : public ICollectiveEquipData {
 public:
  // Stands for no equipment: an empty skill list and zero for every bonus.
  CollectiveEquipController() = default;

  /// Takes a range of pointers to the pieces, and keeps none of them.
  template <std::ranges::range Equips>
  explicit CollectiveEquipController(const Equips& equips) {
    // Each entry is dereferenced unchecked, so the range must hold no null. An empty range leaves
    // all zeros, and a piece listed twice counts twice.
    for (const auto& equip : equips) Accumulate(*equip);
  }
};

}  // namespace data
