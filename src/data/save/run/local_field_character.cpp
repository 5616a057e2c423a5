/*
 * Turns equipped skills into bonuses and counts on a character, and turns the counts into the
 * flags of its attacks. `EquipSkill` picks tables by the skill's main category, and `AddBonus` or
 * `CountUp` then changes the field that a row with the matching sub-category points to. The three
 * flag getters work from the counts at each call, so nothing has to be refreshed after a skill is
 * equipped. A new category needs a row in its table; without one, no bonus or count changes.
 */
#include "data/save/run/local_field_character.h"

#include "data/master/rows/skills.h"
#include "data/save/run/skill_bonus.h"

namespace data {
namespace {

using Character = LocalFieldCharacter;
using Parameter = MasterSkillCategoryParameter;
using Special = MasterSkillCategorySpecial;
using Condition = MasterSkillCategoryStatusCondition;

/// The field that the skills of one category change.
template <class Category, class Value>
struct SkillTarget {
  Category category;
  // A pointer to a member names a field and not a character, so one constant table serves every
  // character; `character.*entry.field` joins the two.
  Masked<Value> Character::*field;
};

/// The count of one category's skills, and the flag that shows that there are any.
template <class Category, class Flags>
struct SkillCounter {
  Category category;
  Masked<int> Character::*field;
  Flags flag;
};

// The float side of the parameter skills. `AttackAll` has a row here and one in `FixedBonuses`, so
// such a skill goes through `ApplyParamterBonus` twice, once with a float and once with an int.
constexpr SkillTarget<Parameter, float> RatioBonuses[] = {
    {Parameter::AttackAll, &Character::attackAllBonusRatio},
    {Parameter::AttackPhysics, &Character::attackPhysicsBonusRatio},
    {Parameter::AttackRaw, &Character::attackRawBonusRatio},
    {Parameter::AttackBeast, &Character::attackBeastBonusRatio},
    {Parameter::AttackDemon, &Character::attackDemonBonusRatio},
    {Parameter::AttackFairy, &Character::attackFairyBonusRatio},
    {Parameter::AttackElement, &Character::attackElementBonusRatio},
    {Parameter::AttackFire, &Character::attackFireBonusRatio},
    {Parameter::AttackFreeze, &Character::attackFreezeBonusRatio},
    {Parameter::AttackThunder, &Character::attackThunderBonusRatio},
    {Parameter::DefenseAll, &Character::defenseAllBonusRatio},
    {Parameter::DefensePhysics, &Character::defensePhysicsBonusRatio},
    {Parameter::DefenseElement, &Character::defenseElementBonusRatio},
    {Parameter::Avoidance, &Character::avoidanceRateBonusRatio},
    {Parameter::MovementSpeed, &Character::moveSpeedBonusRatio},
    {Parameter::AttackSpeed, &Character::attackSpeedBonusRatio},
    {Parameter::CriticalProbability, &Character::criticalRateBonusRatio},
    {Parameter::CriticalDamage, &Character::criticalDamageBonusRatio},
    {Parameter::KnockbackPower, &Character::knockbackPowerBonusRatio},
    {Parameter::SlipDamageAll, &Character::slipDamageBonusRatio},
    {Parameter::HpHeal, &Character::healBonusRatio},
    {Parameter::LevelUpHpHeal, &Character::levelUpHpHealBonusRatio},
    {Parameter::DropHpHeal, &Character::dropHpHealBonusRatio},
    {Parameter::AngelHpHeal, &Character::angelHpHealBonusRatio},
    {Parameter::DropUpGold, &Character::dropUpGoldBonusRatio},
    {Parameter::DropUpExp, &Character::dropUpExpBonusRatio},
};

// The int side. `MaxHp` and `DropUpMaterial` have no ratio row, so their skills reach only the int
// fields.
constexpr SkillTarget<Parameter, int> FixedBonuses[] = {
    {Parameter::AttackAll, &Character::attackAllBonusFixed},
    {Parameter::MaxHp, &Character::hpBonusFixed},
    {Parameter::DropUpMaterial, &Character::dropUpMaterialBonusCount},
};

// The rows carry no flag, because a count of 2 has to give more than a count of 1; `Strikes` reads
// these counts instead.
constexpr SkillTarget<MasterSkillCategoryAttackDirection, int> Directions[] = {
    {MasterSkillCategoryAttackDirection::Forward, &Character::attackDirectionsCountForward},
    {MasterSkillCategoryAttackDirection::ForwardSlant, &Character::attackDirectionsCountForwardSlant},
    {MasterSkillCategoryAttackDirection::Side, &Character::attackDirectionsCountSide},
    {MasterSkillCategoryAttackDirection::Backward, &Character::attackDirectionsCountBackward},
};

// Serves twice: `CountUp` uses category and field when a skill is equipped, `FlagsOf` uses field
// and flag when the conditions are asked for. Note that `Poison` shows as `SlipPoison`.
constexpr SkillCounter<Condition, FieldCharacterStatusCondition> Conditions[] = {
    {Condition::Poison, &Character::attackStatusConditionsCountSlipPoison, FieldCharacterStatusCondition::SlipPoison},
    {Condition::SlipFire, &Character::attackStatusConditionsCountSlipFire, FieldCharacterStatusCondition::SlipFire},
    {Condition::SlipFreeze, &Character::attackStatusConditionsCountSlipFreeze,
     FieldCharacterStatusCondition::SlipFreeze},
    {Condition::SlipThunder, &Character::attackStatusConditionsCountSlipThunder,
     FieldCharacterStatusCondition::SlipThunder},
    {Condition::Slow, &Character::attackStatusConditionsCountSlow, FieldCharacterStatusCondition::Slow},
    {Condition::Stun, &Character::attackStatusConditionsCountStun, FieldCharacterStatusCondition::Stun},
};

// The last row carries `None`: `CountUp` needs the row to raise `additionalActionCountLimitBreak`,
// but the skill has no flag of its own and is to be read from its count.
constexpr SkillCounter<Special, AttackUniqueSkill> Specials[] = {
    {Special::BounceCharacter, &Character::attackUniqueSkillsCountBounceCharacter, AttackUniqueSkill::BounceCharacter},
    {Special::BounceWall, &Character::attackUniqueSkillsCountBounceWall, AttackUniqueSkill::BounceWall},
    {Special::PenetrateCharacter, &Character::attackUniqueSkillsCountPenetrateCharacter,
     AttackUniqueSkill::PenetrateCharacter},
    {Special::HpAbsorption, &Character::attackUniqueSkillsCountHpAbsorption, AttackUniqueSkill::HpAbsorption},
    {Special::WaterSurfaceMovement, &Character::attackUniqueSkillsCountWaterSurfaceMovement,
     AttackUniqueSkill::WaterSurfaceMovement},
    {Special::MotionEnhancement1, &Character::attackUniqueSkillsCountMotionEnhancement1,
     AttackUniqueSkill::MotionEnhancement1},
    {Special::MotionEnhancement2, &Character::attackUniqueSkillsCountMotionEnhancement2,
     AttackUniqueSkill::MotionEnhancement2},
    {Special::MotionEnhancement3, &Character::attackUniqueSkillsCountMotionEnhancement3,
     AttackUniqueSkill::MotionEnhancement3},
    {Special::MotionEnhancement4, &Character::attackUniqueSkillsCountMotionEnhancement4,
     AttackUniqueSkill::MotionEnhancement4},
    {Special::MotionEnhancement5, &Character::attackUniqueSkillsCountMotionEnhancement5,
     AttackUniqueSkill::MotionEnhancement5},
    {Special::MotionEnhancement6, &Character::attackUniqueSkillsCountMotionEnhancement6,
     AttackUniqueSkill::MotionEnhancement6},
    {Special::MotionEnhancement7, &Character::attackUniqueSkillsCountMotionEnhancement7,
     AttackUniqueSkill::MotionEnhancement7},
    {Special::MotionEnhancement8, &Character::attackUniqueSkillsCountMotionEnhancement8,
     AttackUniqueSkill::MotionEnhancement8},
    {Special::PenetrateObstacle, &Character::attackUniqueSkillsCountPenetrateObstacle,
     AttackUniqueSkill::PenetrateObstacle},
    {Special::HpAbsorptionOfKill, &Character::attackUniqueSkillsCountHpAbsorptionOfKill,
     AttackUniqueSkill::HpAbsorptionOfKill},
    {Special::Barrier, &Character::attackUniqueSkillsCountBarrier, AttackUniqueSkill::Barrier},
    {Special::ElementBallFire, &Character::attackUniqueSkillsCountElementBallFire, AttackUniqueSkill::ElementBallFire},
    {Special::ElementBallFreeze, &Character::attackUniqueSkillsCountElementBallFreeze,
     AttackUniqueSkill::ElementBallFreeze},
    {Special::ElementBallThunder, &Character::attackUniqueSkillsCountElementBallThunder,
     AttackUniqueSkill::ElementBallThunder},
    {Special::ElementBallPoison, &Character::attackUniqueSkillsCountElementBallPoison,
     AttackUniqueSkill::ElementBallPoison},
    {Special::ElementBallKnockback, &Character::attackUniqueSkillsCountElementBallKnockback,
     AttackUniqueSkill::ElementBallKnockback},
    {Special::ElementBallSpeed, &Character::attackUniqueSkillsCountElementBallSpeed,
     AttackUniqueSkill::ElementBallSpeed},
    {Special::ActionCountLimitBreak, &Character::additionalActionCountLimitBreak, AttackUniqueSkill::None},
};

constexpr SkillTarget<MasterSkillCategoryField, int> FieldSkills[] = {
    {MasterSkillCategoryField::ExtraLife, &Character::skillCountResurrection},
    {MasterSkillCategoryField::SlowBulletField, &Character::skillCountSlowBulletField},
    {MasterSkillCategoryField::LevelupSkillCount, &Character::skillCountLevelupSkillCount},
};

// The loop does not stop at a match, so a category with two rows would change both fields, and one
// with no row leaves the character as it is. That lets `EquipSkill` try both parameter tables
// without asking which of them knows the category.
template <class Table>
void AddBonus(Character& character, const Table& table, const MasterSkill& skill) {
  for (const auto& entry : table) {
    if (entry.category != skill.paramterCategory) continue;
    // `ApplyParamterBonus` works on a plain value, so the masked field is read out, changed and
    // written back. `auto` makes it a float or an int, as the table has it.
    auto bonus = (character.*entry.field).Get();
    ApplyParamterBonus(skill, bonus);
    character.*entry.field = bonus;
  }
}

template <class Table, class Category>
void CountUp(Character& character, const Table& table, Category category) {
  for (const auto& entry : table) {
    if (entry.category == category) ++(character.*entry.field);
  }
}

// Only whether a count is above 0 matters: with Poison at 2, Slow at 1 and the rest at 0 the
// result is `SlipPoison | Slow`, the same as with Poison at 1.
template <class Table>
auto FlagsOf(const Character& character, const Table& table) {
  // `decltype` of a plain member access gives the declared type, without the const of the table,
  // so `flags` can be changed and one function serves both flag enums.
  decltype(table[0].flag) flags{};
  for (const auto& entry : table) {
    if (character.*entry.field > 0) flags |= entry.flag;
  }
  return flags;
}

// A count of 0 gives `None`, 1 gives `first`, and 2 or more gives both, so 5 strikes no more than
// 2.
AttackDirection Strikes(int count, AttackDirection first, AttackDirection second) {
  if (count >= 2) return first | second;
  return count == 1 ? first : AttackDirection::None;
}

}  // namespace

// The ties assign part by part in the order written, so both sides must list the parts in the same
// order; the rotations below add w, last on both sides.
void LocalFieldCharacter::SetPosition(Vector3 position) {
  std::tie(posX, posY, posZ) = std::tie(position.x, position.y, position.z);
}

void LocalFieldCharacter::SetRotation(Quaternion rotation) {
  std::tie(rotX, rotY, rotZ, rotW) = std::tie(rotation.x, rotation.y, rotation.z, rotation.w);
}

void LocalFieldCharacter::SetSpawnPosition(Vector3 position) {
  std::tie(spawnPosX, spawnPosY, spawnPosZ) = std::tie(position.x, position.y, position.z);
}

void LocalFieldCharacter::SetSpawnRotation(Quaternion rotation) {
  std::tie(spawnRotX, spawnRotY, spawnRotZ, spawnRotW) = std::tie(rotation.x, rotation.y, rotation.z, rotation.w);
}

// Only adds: the same skill equipped three times counts three times. `mainCategory` decides which
// sub-category is matched against the tables.
void LocalFieldCharacter::EquipSkill(const MasterSkill& master) {
  switch (master.mainCategory) {
    case MasterSkillCategory::Paramter:
      AddBonus(*this, RatioBonuses, master);
      AddBonus(*this, FixedBonuses, master);
      break;
    case MasterSkillCategory::AttackDirection: CountUp(*this, Directions, master.attackDirectionCategory); break;
    case MasterSkillCategory::StatusCondition: CountUp(*this, Conditions, master.statusConditionCategory); break;
    case MasterSkillCategory::Special:
      CountUp(*this, Specials, master.specialCategory);
      // The counts cannot tell in which order the balls were equipped; this list keeps that order,
      // with one entry per skill, repeats included.
      if (IsElementBall(master)) elementBalls.push_back(static_cast<int>(master.specialCategory));
      break;
    case MasterSkillCategory::Field: CountUp(*this, FieldSkills, master.fieldCategory); break;
  }
}

// The forward count is raised by 1 before `Strikes`, so one forward skill already gives `Forward |
// Forward2` and further ones add nothing. With one side skill and no other, the result is `Forward
// | Side`.
AttackDirection LocalFieldCharacter::AttackDirections() const {
  using enum AttackDirection;
  // Everyone has the first forward strike without a skill.
  return Forward | Strikes(attackDirectionsCountForward + 1, Forward, Forward2) |
         Strikes(attackDirectionsCountForwardSlant, ForwardSlant, ForwardSlant2) |
         Strikes(attackDirectionsCountSide, Side, Side2) | Strikes(attackDirectionsCountBackward, Backward, Backward2);
}

FieldCharacterStatusCondition LocalFieldCharacter::AttackStatusConditions() const { return FlagsOf(*this, Conditions); }

AttackUniqueSkill LocalFieldCharacter::AttackUniqueSkills() const { return FlagsOf(*this, Specials); }

}  // namespace data
