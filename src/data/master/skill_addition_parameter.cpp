/*
 * Sorts parameter skills into running bonuses. SetParamterBonus picks the member by the skill's
 * category, and the Apply helpers then decide by its additional type whether to add, subtract or
 * leave the member alone. A type that does not fit the member's kind, such as a fixed amount for a
 * ratio, therefore changes nothing.
 */
#include "data/master/skill_addition_parameter.h"

#include "data/master/rows/skills.h"

namespace data {

void SkillAdditionParameter::SetParamterBonus(const MasterSkill& skill) {
  using enum MasterSkillCategoryParameter;
  switch (skill.paramterCategory) {
    // The one category here with both a ratio and a fixed sum, so it takes the helper that tries
    // both.
    case AttackAll: return ApplyParamterBonus(skill, attackAllBonusRatio, attackAllBonusFixed);
    // Max HP has a fixed sum only; a skill of a ratio type leaves it unchanged.
    case MaxHp: return ApplyParamterBonusFixed(skill, hpBonusFixed);
    case AttackPhysics: return ApplyParamterBonusRatio(skill, attackPhysicsBonusRatio);
    case AttackElement: return ApplyParamterBonusRatio(skill, attackElementBonusRatio);
    case AttackRaw: return ApplyParamterBonusRatio(skill, attackRawBonusRatio);
    case AttackBeast: return ApplyParamterBonusRatio(skill, attackBeastBonusRatio);
    case AttackDemon: return ApplyParamterBonusRatio(skill, attackDemonBonusRatio);
    case AttackFairy: return ApplyParamterBonusRatio(skill, attackFairyBonusRatio);
    case AttackFire: return ApplyParamterBonusRatio(skill, attackFireBonusRatio);
    case AttackFreeze: return ApplyParamterBonusRatio(skill, attackFreezeBonusRatio);
    case AttackThunder: return ApplyParamterBonusRatio(skill, attackThunderBonusRatio);
    case DefenseAll: return ApplyParamterBonusRatio(skill, defenseAllBonusRatio);
    case DefensePhysics: return ApplyParamterBonusRatio(skill, defensePhysicsBonusRatio);
    case DefenseElement: return ApplyParamterBonusRatio(skill, defenseElementBonusRatio);
    case Avoidance: return ApplyParamterBonusRatio(skill, avoidanceRateBonusRatio);
    case MovementSpeed: return ApplyParamterBonusRatio(skill, moveSpeedBonusRatio);
    case AttackSpeed: return ApplyParamterBonusRatio(skill, attackSpeedBonusRatio);
    case CriticalProbability: return ApplyParamterBonusRatio(skill, criticalRateBonusRatio);
    case CriticalDamage: return ApplyParamterBonusRatio(skill, criticalDamageBonusRatio);
    case KnockbackPower: return ApplyParamterBonusRatio(skill, knockbackPowerBonusRatio);
    case HpHeal: return ApplyParamterBonusRatio(skill, healBonusRatio);
    case SlipDamageAll: return ApplyParamterBonusRatio(skill, slipDamageBonusRatio);
    default: return;
  }
}

void SkillAdditionParameter::ApplyParamterBonusRatio(const MasterSkill& skill, float& ratio) {
  // Adds only the excess over 1: an amount of 1.25 takes a ratio of 1.5 to 1.75 instead of
  // multiplying it.
  if (skill.paramterAdditionalType == MasterSkillCategoryParameterType::UpRatio) ratio += skill.ParamterAmount() - 1;
  // The same excess is taken off here: an amount of 1.25 takes a ratio of 1 to 0.75.
  if (skill.paramterAdditionalType == MasterSkillCategoryParameterType::DownRatio) ratio -= skill.ParamterAmount() - 1;
}

// Uses the stored amount as it is, where the ratio helper calls ParamterAmount(): 30 up and 10
// down leave 20.
void SkillAdditionParameter::ApplyParamterBonusFixed(const MasterSkill& skill, int& fixed) {
  if (skill.paramterAdditionalType == MasterSkillCategoryParameterType::UpFixed) fixed += skill.paramterAmount;
  if (skill.paramterAdditionalType == MasterSkillCategoryParameterType::DownFixed) fixed -= skill.paramterAmount;
}

// A skill has a single additional type, so at most one of the two calls changes anything and
// nothing is counted twice.
void SkillAdditionParameter::ApplyParamterBonus(const MasterSkill& skill, float& ratio, int& fixed) {
  ApplyParamterBonusRatio(skill, ratio);
  ApplyParamterBonusFixed(skill, fixed);
}

}  // namespace data
