/*
 * Totals what a set of parameter skills gives, with one sum per parameter. Pass the skills one by
 * one to SetParamterBonus on a fresh object and then read the totals; apart from float rounding
 * their order does not matter. Nothing here takes a skill out again or resets the sums, so a
 * changed set of skills needs a new object.
 */
#pragma once

#include "data/master/rows/table_list.h"

namespace data {

/// The sum of parameter skills. Ratios add up: two skills of +10% give 1.2.
class SkillAdditionParameter {
 public:
  /// Adds the skill to the bonus of its parameter category, if that has one here.
  void SetParamterBonus(const MasterSkill& skill);

  // Static, so that a caller can also apply a skill to a sum of its own. Types other than UpRatio
  // and DownRatio leave the ratio as it is.
  static void ApplyParamterBonusRatio(const MasterSkill& skill, float& ratio);
  static void ApplyParamterBonusFixed(const MasterSkill& skill, int& fixed);
  static void ApplyParamterBonus(const MasterSkill& skill, float& ratio, int& fixed);

  float AttackAllBonusRatio() const { return attackAllBonusRatio; }
  int AttackAllBonusFixed() const { return attackAllBonusFixed; }
  int HpBonusFixed() const { return hpBonusFixed; }
  float AttackPhysicsBonusRatio() const { return attackPhysicsBonusRatio; }
  float AttackElementBonusRatio() const { return attackElementBonusRatio; }
  float AttackRawBonusRatio() const { return attackRawBonusRatio; }
  float AttackBeastBonusRatio() const { return attackBeastBonusRatio; }
  float AttackDemonBonusRatio() const { return attackDemonBonusRatio; }
  float AttackFairyBonusRatio() const { return attackFairyBonusRatio; }
  float AttackFireBonusRatio() const { return attackFireBonusRatio; }
  float AttackFreezeBonusRatio() const { return attackFreezeBonusRatio; }
  float AttackThunderBonusRatio() const { return attackThunderBonusRatio; }
  float DefenseAllBonusRatio() const { return defenseAllBonusRatio; }
  float DefensePhysicsBonusRatio() const { return defensePhysicsBonusRatio; }
  float DefenseElementBonusRatio() const { return defenseElementBonusRatio; }
  float AvoidanceRateBonusRatio() const { return avoidanceRateBonusRatio; }
  float MoveSpeedBonusRatio() const { return moveSpeedBonusRatio; }
  float AttackSpeedBonusRatio() const { return attackSpeedBonusRatio; }
  float CriticalRateBonusRatio() const { return criticalRateBonusRatio; }
  float CriticalDamageBonusRatio() const { return criticalDamageBonusRatio; }
  float KnockbackPowerBonusRatio() const { return knockbackPowerBonusRatio; }
  float HealBonusRatio() const { return healBonusRatio; }
  float SlipDamageBonusRatio() const { return slipDamageBonusRatio; }

 private:
  // Starts at 1, the neutral factor, because a skill contributes only its part above 1.
  float attackAllBonusRatio = 1;
  // Starts at 0, being an amount and not a factor.
  int attackAllBonusFixed = 0;
  int hpBonusFixed = 0;
  float attackPhysicsBonusRatio = 1;
  float attackElementBonusRatio = 1;
  float attackRawBonusRatio = 1;
  float attackBeastBonusRatio = 1;
  float attackDemonBonusRatio = 1;
  float attackFairyBonusRatio = 1;
  // Does not include attackElementBonusRatio, nor do the freeze and thunder ratios; a reader who
  // needs both has to combine them.
  float attackFireBonusRatio = 1;
  float attackFreezeBonusRatio = 1;
  float attackThunderBonusRatio = 1;
  float defenseAllBonusRatio = 1;
  float defensePhysicsBonusRatio = 1;
  float defenseElementBonusRatio = 1;
  float avoidanceRateBonusRatio = 1;
  float moveSpeedBonusRatio = 1;
  float attackSpeedBonusRatio = 1;
  // A factor and not a chance: 1 means no bonus, not a certain critical.
  float criticalRateBonusRatio = 1;
  float criticalDamageBonusRatio = 1;
  float knockbackPowerBonusRatio = 1;
  float healBonusRatio = 1;
  float slipDamageBonusRatio = 1;
};

}  // namespace data
