/*
 * Describes passive skills and the weights by which they are drawn. `mainCategory` of a skill says
 * which of its sub-category fields to read, and the parameter kind adds a type and an amount to
 * its sub-category. A lottery row names its skills by typed id and holds their limits and weights
 * in parallel lists.
 */
#pragma once

#include "data/master/rows/master_data_model.h"
#include "engine/core/enum_names.h"
#include "engine/core/flags.h"

namespace data {

// `Paramter` goes with three fields of `MasterSkill`: `paramterCategory`, `paramterAdditionalType`
// and `paramterAmount`. The other kinds have one field each.
enum class MasterSkillCategory { Paramter, AttackDirection, StatusCondition, Special, Field };

// The values are bits, so 3 stands for `Player` and `Allys` together.
enum class MasterSkillApplyTarget { None = 0, Player = 1, Allys = 2 };
FLAG_OPERATORS(MasterSkillApplyTarget)

enum class MasterSkillCategoryParameter {
  AttackAll = 0,
  AttackPhysics = 1,
  AttackElement = 2,
  AttackRaw = 10,
  AttackBeast = 11,
  AttackDemon = 12,
  AttackFairy = 13,
  AttackFire = 14,
  AttackFreeze = 15,
  AttackThunder = 16,
  DefenseAll = 50,
  DefensePhysics = 51,
  DefenseElement = 52,
  Avoidance = 70,
  MovementSpeed = 71,
  AttackSpeed = 72,
  CriticalProbability = 73,
  CriticalDamage = 74,
  KnockbackPower = 75,
  SlipDamageAll = 90,
  MaxHp = 200,
  HpHeal = 201,
  LevelUpHpHeal = 202,
  DropHpHeal = 203,
  AngelHpHeal = 204,
  DropUpGold = 205,
  DropUpExp = 206,
  DropUpMaterial = 207,
};
// This list repeats the enumerators above by name, so one added there belongs here too.
ENUM_NAMES(MasterSkillCategoryParameter, AttackAll, AttackPhysics, AttackElement, AttackRaw, AttackBeast, AttackDemon,
           AttackFairy, AttackFire, AttackFreeze, AttackThunder, DefenseAll, DefensePhysics, DefenseElement, Avoidance,
           MovementSpeed, AttackSpeed, CriticalProbability, CriticalDamage, KnockbackPower, SlipDamageAll, MaxHp,
           HpHeal, LevelUpHpHeal, DropHpHeal, AngelHpHeal, DropUpGold, DropUpExp, DropUpMaterial)

enum class MasterSkillCategoryParameterType { UpRatio, UpFixed, DownRatio, DownFixed };
enum class MasterSkillCategoryAttackDirection { Forward, ForwardSlant, Side, Backward };
// These are plain positions, not the bits of `MasterDamageFloorStatusCondition`: `SlipThunder` is
// 3 here but 8 there, so a cast between the two gives the wrong condition.
enum class MasterSkillCategoryStatusCondition { Poison, SlipFire, SlipFreeze, SlipThunder, Slow, Stun };

// The numbers follow the order: the motion enhancements run from 6 to 13, and an enumerator put
// before them would shift them and all that follow.
enum class MasterSkillCategorySpecial {
  BounceCharacter,
  BounceWall,
  PenetrateCharacter,
  HpAbsorption,
  WaterSurfaceMovement,
  ActionCountLimitBreak,
  MotionEnhancement1,
  MotionEnhancement2,
  MotionEnhancement3,
  MotionEnhancement4,
  MotionEnhancement5,
  MotionEnhancement6,
  MotionEnhancement7,
  MotionEnhancement8,
  PenetrateObstacle,
  HpAbsorptionOfKill,
  Barrier,
  ElementBallFire,
  ElementBallFreeze,
  ElementBallThunder,
  ElementBallPoison,
  ElementBallKnockback,
  ElementBallSpeed,
};

enum class MasterSkillCategoryField { ExtraLife, SlowBulletField, LevelupSkillCount };

/// A passive effect. Of the five sub-categories only that of the main category counts.
struct MasterSkill : MasterDataModel {
  // The text and icon ids are plain numbers, so `ForEachIdOfRow` does not report them, unlike the
  // typed `masterSkillIds` below.
  int skillNameMasterTextId = 0;
  int skillDescriptionMasterTextId = 0;
  MasterSkillCategory mainCategory = MasterSkillCategory::Paramter;
  int masterIconId = 0;
  MasterSkillApplyTarget applyTarget = MasterSkillApplyTarget::Player;
  MasterSkillCategoryParameter paramterCategory = MasterSkillCategoryParameter::AttackAll;
  // Carries the direction of the change, which the amount does not show: 1200 is 20% up with
  // `UpRatio` and 20% down with `DownRatio`.
  MasterSkillCategoryParameterType paramterAdditionalType = MasterSkillCategoryParameterType::UpRatio;
  /// For the ratio types, up or down, 1000 plus the size of the change.
  int paramterAmount = 0;
  // `Forward` is also the default, so it means something only once `mainCategory` is
  // `AttackDirection`. The same goes for the defaults of the three fields below.
  MasterSkillCategoryAttackDirection attackDirectionCategory = MasterSkillCategoryAttackDirection::Forward;
  MasterSkillCategoryStatusCondition statusConditionCategory = MasterSkillCategoryStatusCondition::Poison;
  MasterSkillCategorySpecial specialCategory = MasterSkillCategorySpecial::BounceCharacter;
  MasterSkillCategoryField fieldCategory = MasterSkillCategoryField::ExtraLife;

  // Divides whatever the type is: a ratio of 1200 gives 1.2, and a fixed amount of 50 gives 0.05.
  float ParamterAmount() const { return FromThousandths(paramterAmount); }

  FIELDS_WITH(MasterDataModel, skillNameMasterTextId, skillDescriptionMasterTextId, mainCategory, masterIconId,
              applyTarget, paramterCategory, paramterAdditionalType, paramterAmount, attackDirectionCategory,
              statusConditionCategory, specialCategory, fieldCategory)
};

/// A hero's skill lottery. Every list has one entry per skill.
struct MasterLotterySkillTable : MasterDataModel {
  // The index ties the lists together: entry 2 of each list below belongs to skill 2 here, so a
  // skill is inserted, moved or removed in all of them at once.
  std::vector<Id<MasterSkill>> masterSkillIds;
  /// How often the skill may be held.
  std::vector<int> limitDuplicateCounts;
  std::vector<int> normalLotteryWeights;
  std::vector<int> specialLotteryWeights;
  std::vector<int> normalLotteryAdditionalWeights;
  std::vector<int> specialLotteryAdditionalWeights;
  FIELDS_WITH(MasterDataModel, masterSkillIds, limitDuplicateCounts, normalLotteryWeights, specialLotteryWeights,
              normalLotteryAdditionalWeights, specialLotteryAdditionalWeights)
};

}  // namespace data
