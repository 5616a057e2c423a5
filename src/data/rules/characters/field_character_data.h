/*
 * Gives field code one interface to heroes, allies, monsters and enemies. A character's changeable
 * state sits in a shared LocalFieldCharacter record, which the accessors read and write directly,
 * while base stats come from table rows that subclasses supply through Stats, GrowingStats and
 * AiRow. Getters compute their result afresh on each call, so a new level, rarity or bonus shows
 * at the next read. The interfaces below the base class add what one kind of character needs.
 */
#pragma once

#include <string>

#include "data/master/rows/table_list.h"
#include "data/save/run/local_field_character.h"
#include "data/save/run/skill_bonus.h"

namespace data {

// Forward declarations are enough for the pointers and references here. Code that calls into the
// equipment or a stat block has to include the full type itself.
class ICollectiveEquipData;
struct MasterStatBlock;

/// The view through which field code reads and changes any character of a run. Health is kept as a share of the
/// maximum, so a character keeps its share when the maximum changes. Held by `shared_ptr`; `dynamic_cast` reaches the
/// extensions below.
class IFieldCharacterData {
 public:
  // A copy would share the record with the original and not be a character of its own. Deleting
  // this constructor also rules out moving.
  IFieldCharacterData(const IFieldCharacterData&) = delete;
  virtual ~IFieldCharacterData() = default;

  Vector3 Position() const { return record->Position(); }
  Quaternion Rotation() const { return record->Rotation(); }
  Vector3 SpawnPosition() const { return record->SpawnPosition(); }
  Quaternion SpawnRotation() const { return record->SpawnRotation(); }
  void SetPosition(Vector3 position) { record->SetPosition(position); }
  void SetRotation(Quaternion rotation) { record->SetRotation(rotation); }
  void SetSpawnPosition(Vector3 position) { record->SetSpawnPosition(position); }
  void SetSpawnRotation(Quaternion rotation) { record->SetSpawnRotation(rotation); }

  int CharacterLevel() const { return record->characterLevel; }
  int CharacterRarity() const { return record->characterRarity; }
  // Matters for stats only where GrowthStep is overridden to use the level; the default uses the
  // rarity.
  void SetCharacterLevel(int level) { record->characterLevel = level; }
  // Where GrowthStep is the rarity, this can change the maximum HP, the attack powers and the
  // default slip damage. The stored share stays, so the current HP moves with the maximum.
  void SetCharacterRarity(int rarity) { record->characterRarity = rarity; }

  // Health.

  float RemainHpRatio() const { return record->remainHpRatio; }
  // Stores the share as given. SetHpRatio is the variant that ignores negative values and limits
  // the rest to 1.
  void SetRemainHpRatio(float ratio) { record->remainHpRatio = ratio; }
  // Added to the base HP before HpBonusRatio multiplies the sum.
  int HpBonusFixed() const { return record->hpBonusFixed; }
  float HpBonusRatio() const { return record->hpBonusRatio; }
  // Replaces the ratio, where ApplyHpBonusRatio multiplies it: from 1.2, setting 1.5 gives 1.5 and
  // applying 1.5 gives 1.8.
  void SetHpBonusRatio(float ratio) { record->hpBonusRatio = ratio; }
  /// Scales the maximum, and the HP with it.
  void ApplyHpBonusRatio(float ratio) { SetHpBonusRatio(HpBonusRatio() * ratio); }

  // Judged by the stored share alone, so a change of the maximum neither kills nor revives.
  bool IsDead() const;
  // Reads as a plain 0 for the tiny remainders that IsDead counts as dead, where RemainHpRatio
  // returns the stored number.
  float GetHpRatio() const { return IsDead() ? 0 : RemainHpRatio(); }
  /// Ignores a negative ratio.
  void SetHpRatio(float targetHpRatio);
  /// At least 1 while alive.
  int GetHp() const;
  /// Ignores 0 and below.
  void SetHp(int targetHp);
  // The unrounded maximum with skill bonuses in it. It is above 0, so it can be divided by.
  float GetMaxHpFloat() const;
  // Rounded up, as GetHp is, so that a full character shows the same number for both.
  int GetMaxHp() const;
  // Works in whole HP: with 100 HP at a share of 0.255, GetHp reads 26, and 5 damage leaves 21.
  void ApplyDamage(int damage);
  /// Never revives.
  void Heal(int amount);
  /// Sets the HP, also of the dead.
  void ResurrectHeal(int amount);
  // Takes a share, not HP: 0.5 revives with half of the maximum. It does not touch a hero's count
  // of remaining resurrections.
  void Resurrect(float ratio) { SetRemainHpRatio(ratio); }

  // What skills have added. A ratio starts at 1, all else at 0.

  int AttackAllBonusFixed() const { return record->attackAllBonusFixed; }
  // Read as recorded and not yet combined with the narrower attack ratios below; the same holds
  // for the defense ratios.
  float AttackAllBonusRatio() const { return record->attackAllBonusRatio; }
  float AttackPhysicsBonusRatio() const { return record->attackPhysicsBonusRatio; }
  float AttackRawBonusRatio() const { return record->attackRawBonusRatio; }
  float AttackBeastBonusRatio() const { return record->attackBeastBonusRatio; }
  float AttackDemonBonusRatio() const { return record->attackDemonBonusRatio; }
  float AttackFairyBonusRatio() const { return record->attackFairyBonusRatio; }
  float AttackElementBonusRatio() const { return record->attackElementBonusRatio; }
  float AttackFireBonusRatio() const { return record->attackFireBonusRatio; }
  float AttackFreezeBonusRatio() const { return record->attackFreezeBonusRatio; }
  float AttackThunderBonusRatio() const { return record->attackThunderBonusRatio; }
  float DefenseAllBonusRatio() const { return record->defenseAllBonusRatio; }
  float DefensePhysicsBonusRatio() const { return record->defensePhysicsBonusRatio; }
  float DefenseElementBonusRatio() const { return record->defenseElementBonusRatio; }
  float AvoidanceRateBonusRatio() const { return record->avoidanceRateBonusRatio; }
  float MoveSpeedBonusRatio() const { return record->moveSpeedBonusRatio; }
  float AttackSpeedBonusRatio() const { return record->attackSpeedBonusRatio; }
  float CriticalRateBonusRatio() const { return record->criticalRateBonusRatio; }
  float CriticalDamageBonusRatio() const { return record->criticalDamageBonusRatio; }
  float KnockbackPowerBonusRatio() const { return record->knockbackPowerBonusRatio; }
  float SlipDamageBonusRatio() const { return record->slipDamageBonusRatio; }
  float HealBonusRatio() const { return record->healBonusRatio; }
  float LevelUpHpHealBonusRatio() const { return record->levelUpHpHealBonusRatio; }
  float DropHpHealBonusRatio() const { return record->dropHpHealBonusRatio; }
  float AngelHpHealBonusRatio() const { return record->angelHpHealBonusRatio; }
  float DropUpGoldBonusRatio() const { return record->dropUpGoldBonusRatio; }
  float DropUpExpBonusRatio() const { return record->dropUpExpBonusRatio; }
  int DropUpMaterialBonusCount() const { return record->dropUpMaterialBonusCount; }

  int AttackDirectionsCountForward() const { return record->attackDirectionsCountForward; }
  int AttackDirectionsCountForwardSlant() const { return record->attackDirectionsCountForwardSlant; }
  int AttackDirectionsCountSide() const { return record->attackDirectionsCountSide; }
  int AttackDirectionsCountBackward() const { return record->attackDirectionsCountBackward; }
  AttackDirection AttackDirections() const { return record->AttackDirections(); }

  int AttackStatusConditionsCountSlipPoison() const { return record->attackStatusConditionsCountSlipPoison; }
  int AttackStatusConditionsCountSlipFire() const { return record->attackStatusConditionsCountSlipFire; }
  int AttackStatusConditionsCountSlipFreeze() const { return record->attackStatusConditionsCountSlipFreeze; }
  int AttackStatusConditionsCountSlipThunder() const { return record->attackStatusConditionsCountSlipThunder; }
  int AttackStatusConditionsCountSlow() const { return record->attackStatusConditionsCountSlow; }
  int AttackStatusConditionsCountStun() const { return record->attackStatusConditionsCountStun; }
  FieldCharacterStatusCondition AttackStatusConditions() const { return record->AttackStatusConditions(); }

  // How often the skill was taken, as recorded. To ask whether a character has it, use the tests
  // further down, which go through HasSkill.
  int AttackUniqueSkillsCountBounceCharacter() const { return record->attackUniqueSkillsCountBounceCharacter; }
  int AttackUniqueSkillsCountBounceWall() const { return record->attackUniqueSkillsCountBounceWall; }
  int AttackUniqueSkillsCountPenetrateCharacter() const { return record->attackUniqueSkillsCountPenetrateCharacter; }
  int AttackUniqueSkillsCountPenetrateObstacle() const { return record->attackUniqueSkillsCountPenetrateObstacle; }
  int AttackUniqueSkillsCountHpAbsorption() const { return record->attackUniqueSkillsCountHpAbsorption; }
  int AttackUniqueSkillsCountHpAbsorptionOfKill() const { return record->attackUniqueSkillsCountHpAbsorptionOfKill; }
  int AttackUniqueSkillsCountBarrier() const { return record->attackUniqueSkillsCountBarrier; }
  int AttackUniqueSkillsCountElementBallFire() const { return record->attackUniqueSkillsCountElementBallFire; }
  int AttackUniqueSkillsCountElementBallFreeze() const { return record->attackUniqueSkillsCountElementBallFreeze; }
  int AttackUniqueSkillsCountElementBallThunder() const { return record->attackUniqueSkillsCountElementBallThunder; }
  int AttackUniqueSkillsCountElementBallPoison() const { return record->attackUniqueSkillsCountElementBallPoison; }
  int AttackUniqueSkillsCountElementBallKnockback() const {
    return record->attackUniqueSkillsCountElementBallKnockback;
  }
  int AttackUniqueSkillsCountElementBallSpeed() const { return record->attackUniqueSkillsCountElementBallSpeed; }
  int AttackUniqueSkillsCountWaterSurfaceMovement() const {
    return record->attackUniqueSkillsCountWaterSurfaceMovement;
  }
  int AttackUniqueSkillsCountMotionEnhancement1() const { return record->attackUniqueSkillsCountMotionEnhancement1; }
  int AttackUniqueSkillsCountMotionEnhancement2() const { return record->attackUniqueSkillsCountMotionEnhancement2; }
  int AttackUniqueSkillsCountMotionEnhancement3() const { return record->attackUniqueSkillsCountMotionEnhancement3; }
  int AttackUniqueSkillsCountMotionEnhancement4() const { return record->attackUniqueSkillsCountMotionEnhancement4; }
  int AttackUniqueSkillsCountMotionEnhancement5() const { return record->attackUniqueSkillsCountMotionEnhancement5; }
  int AttackUniqueSkillsCountMotionEnhancement6() const { return record->attackUniqueSkillsCountMotionEnhancement6; }
  int AttackUniqueSkillsCountMotionEnhancement7() const { return record->attackUniqueSkillsCountMotionEnhancement7; }
  int AttackUniqueSkillsCountMotionEnhancement8() const { return record->attackUniqueSkillsCountMotionEnhancement8; }
  // The record's own flags. HasSkill starts from these but is virtual, so a subclass may answer
  // differently.
  AttackUniqueSkill AttackUniqueSkills() const { return record->AttackUniqueSkills(); }

  int AdditionalActionCountLimitBreak() const { return record->additionalActionCountLimitBreak; }
  int SkillCountSlowBulletField() const { return record->skillCountSlowBulletField; }
  int SkillCountResurrection() const { return record->skillCountResurrection; }
  int SkillCountLevelupSkillCount() const { return record->skillCountLevelupSkillCount; }
  /// The `MasterSkillCategorySpecial` of each ball, in the order taken.
  const std::vector<int>& ElementBalls() const { return record->elementBalls; }

  // This test and those below share HasSkill, so one override changes them together.
  bool HasBounceWallSkill() const { return HasSkill(AttackUniqueSkill::BounceWall); }
  bool HasBounceCharacterSkill() const { return HasSkill(AttackUniqueSkill::BounceCharacter); }
  bool HasPenetrateCharacterSkill() const { return HasSkill(AttackUniqueSkill::PenetrateCharacter); }
  bool HasPenetrateObstacleSkill() const { return HasSkill(AttackUniqueSkill::PenetrateObstacle); }
  bool HasHpAbsorptionSkill() const { return HasSkill(AttackUniqueSkill::HpAbsorption); }
  bool HasHpAbsorptionSkillOfKill() const { return HasSkill(AttackUniqueSkill::HpAbsorptionOfKill); }
  bool HasWaterSurfaceMovementSkill() const { return HasSkill(AttackUniqueSkill::WaterSurfaceMovement); }
  /// Index 0 asks for `MotionEnhancement1`.
  bool IsMotionEnhancement(int motionIndex) const;

  // Behaviour.

  virtual float GetAppropriateMinDistance() const = 0;
  // Subclasses of IFieldAiCharacterData get the distances and the asset name from their row; a
  // hero's class has to define them itself.
  virtual float GetAppropriateDistance() const = 0;
  virtual float GetTrackingDistance() const = 0;
  virtual std::string GetCharacterAssetName() const = 0;
  // Returned by value, so the caller may change the list without affecting the character.
  virtual std::vector<int> GetMasterActionSequenceIds() const = 0;
  virtual int GetActionSequenceLimitCount() const = 0;
  // The skill bonus comes on top of table and equipment: an origin speed of 4 with a ratio of 1.25
  // gives 5.
  float GetMovementSpeed() const { return GetOriginMovementSpeed() * MoveSpeedBonusRatio(); }

  // Looked up by GrowthStep alone; neither equipment nor SlipDamageBonusRatio is in it. The same
  // goes for the three below.
  float GetDefaultPoisonSlipDamage() const;
  float GetDefaultFireSlipDamage() const;
  float GetDefaultFreezeSlipDamage() const;
  float GetDefaultThunderSlipDamage() const;

  // Stats before skills: the table's, plus the equipment's.

  int GetOriginMaxHp() const;
  // Taken from Stats, so it does not grow with rarity or level. With equipment the sum is kept at
  // 0 or above.
  float GetOriginAttackCorrectionRate() const;
  // Attack powers are read from GrowingStats at the current GrowthStep, then raised or lowered by
  // equipment.
  float GetOriginRawAttackPower() const;
  float GetOriginBeastAttackPower() const;
  float GetOriginDemonAttackPower() const;
  float GetOriginFairyAttackPower() const;
  float GetOriginFireAttackPower() const;
  float GetOriginFreezeAttackPower() const;
  float GetOriginThunderAttackPower() const;
  // A chance: with equipment the sum is kept between 0 and 1, as for the avoidance rate and the
  // knockback resistance.
  float GetOriginCriticalRate() const;
  float GetOriginKnockbackPower() const;
  float GetOriginDefenseCorrectionResistance() const;
  // Joins the stat block's RawResistance with the equipment's AddRawResistance.
  float GetOriginRowDefenseResistance() const;
  float GetOriginBeastDefenseResistance() const;
  float GetOriginDemonDefenseResistance() const;
  float GetOriginFairyDefenseResistance() const;
  float GetOriginFireDefenseResistance() const;
  float GetOriginFreezeDefenseResistance() const;
  float GetOriginThunderDefenseResistance() const;
  float GetOriginAvoidanceRate() const;
  float GetOriginKnockbackResistance() const;
  // Without the skill bonus; GetMovementSpeed is the speed with it.
  float GetOriginMovementSpeed() const;

  // The arithmetic of a parameter skill, on the caller's own values; the character is left as it is.

  static void ApplyParamterBonus(const MasterSkill& master, float& ratioBonus) {
    // The qualifier is needed: inside the class the plain name finds these static members first,
    // and the call would come back here.
    data::ApplyParamterBonus(master, ratioBonus);
  }
  // The type of the bonus selects the overload, int for fixed and float for ratio. As the
  // parameters are non-const references, a value of the other type does not compile instead of
  // being converted.
  static void ApplyParamterBonus(const MasterSkill& master, int& fixedBonus) {
    data::ApplyParamterBonus(master, fixedBonus);
  }
  static void ApplyParamterBonus(const MasterSkill& master, float& ratioBonus, int& fixedBonus) {
    data::ApplyParamterBonus(master, ratioBonus, fixedBonus);
  }
  // Takes whichever bonuses the function in the namespace accepts, in the same order; an unfit
  // combination fails to compile.
  template <class... Bonuses>
  static void ReduceParamterBonus(const MasterSkill& master, Bonuses&... bonuses) {
    data::ReduceParamterBonus(master, bonuses...);
  }

  /// Null for an enemy.
  const ICollectiveEquipData* GetCollectiveEquipData() const { return collectiveEquipData.get(); }

 protected:
  // Needs a record that is not null, because the accessors dereference it without a check.
  // Ownership is shared with whoever else holds it.
  explicit IFieldCharacterData(std::shared_ptr<LocalFieldCharacter> record) : record(std::move(record)) {}

  /// The character's row as first looked up.
  virtual const MasterStatBlock& Stats() const = 0;
  /// The row of its present id, which HP and attack powers grow from.
  virtual RowPtr<MasterStatBlock> GrowingStats() const = 0;
  /// What the stats grow with: a party member's rarity, an enemy's level.
  virtual int GrowthStep() const { return CharacterRarity(); }
  // Virtual so that a subclass can count other sources of a skill than the record's flags.
  virtual bool HasSkill(AttackUniqueSkill skill) const;

  /// Without any, the table's stats count as they stand, with no bounds.
  std::shared_ptr<const ICollectiveEquipData> collectiveEquipData;

 private:
  using EquipAttack = int (ICollectiveEquipData::*)() const;
  using EquipFactor = float (ICollectiveEquipData::*)() const;

  // `own` is called on the growing row with the growth step, and `added` on the equipment if there
  // is any.
  float AttackPower(int (MasterStatBlock::*own)(int) const, EquipAttack added) const;
  // For values with a lower bound of 0 but no upper one, such as resistances and speed.
  float Factor(float ownFactor, EquipFactor added) const;
  // Builds on Factor and adds the upper bound of 1.
  float Chance(float ownChance, EquipFactor added) const;
  // Expects an amount below the maximum from healing; ResurrectHeal handles a full heal itself.
  void SetWholeHp(int hp);

  // Setters write straight into this record, so each holder of it sees a change at once.
  std::shared_ptr<LocalFieldCharacter> record;
};

// Adds the hero's id and a limited number of resurrections.
class IFieldHeroData : public IFieldCharacterData {
 public:
  virtual int MasterHeroId() const = 0;
  virtual int GetResurrectionCountRemaining() const = 0;
  // Separate from Resurrect, which only sets the health; a revival that should use up a
  // resurrection needs both calls.
  virtual void ReduceResurrectionCount() = 0;

 protected:
  using IFieldCharacterData::IFieldCharacterData;
};

// A forward declaration suffices, as the type appears here only as a reference; the getters that
// read its fields are defined in the source file.
struct MasterAiCharacter;

/// What allies and enemies share: their AI keeps to the distances of their row, and they warp.
class IFieldAiCharacterData : public IFieldCharacterData {
 public:
  float GetAppropriateMinDistance() const override;
  float GetAppropriateDistance() const override;
  float GetTrackingDistance() const override;
  std::string GetCharacterAssetName() const override;

  float GetAnimationDurationOfBeginningWarp() const;
  float GetAnimationDurationOfEndingWarp() const;
  // Passed on from the row as it stands, without looking up the effect.
  int GetMasterEffectIdOfBeginningWarp() const;
  int GetMasterEffectIdOfEndingWarp() const;

 protected:
  using IFieldCharacterData::IFieldCharacterData;

  // Returned by reference, so the implementing class has to keep the row alive while callers use
  // it.
  virtual const MasterAiCharacter& AiRow() const = 0;
  // Returns AiRow's row, so the distances and the fixed stats come from the same place.
  const MasterStatBlock& Stats() const override;
};

class IFieldAllyData : public IFieldAiCharacterData {
 public:
  virtual int MasterAllyId() const = 0;
  /// How near to the hero, and how far, the ally keeps.
  virtual float GetTrackingAllyMinDistance() const = 0;
  // Separate from GetTrackingDistance, which allies have as well through their row.
  virtual float GetTrackingAllyMaxDistance() const = 0;

 protected:
  using IFieldAiCharacterData::IFieldAiCharacterData;
};

// The common base for anything with a monster id. Enemies derive from it, so a dynamic_cast to
// this type succeeds for them too.
class IFieldMonsterData : public IFieldAiCharacterData {
 public:
  virtual int MasterMonsterId() const = 0;

 protected:
  using IFieldAiCharacterData::IFieldAiCharacterData;
};

// Adds what a defeated enemy yields. A heal item chance of 2300 means two sure items and a rest of
// 300 for the roll. Drawing a random number is not const, so it needs more than a const view of
// the enemy.
class IFieldEnemyData : public IFieldMonsterData {
 public:
  // An id apart from MasterMonsterId, which an enemy has as well.
  virtual int MasterEnemyId() const = 0;
  virtual std::string GetEnemyName() const = 0;
  virtual int GetDropExp() const = 0;
  virtual int GetDropGold() const = 0;
  /// In thousandths; each full 1000 is a sure item.
  virtual int GetDropPercentOfHealItem() const = 0;
  /// The roll, from 0 to 999, that the rest of that chance is compared with.
  virtual int GetDropRandomOfHealItem() const = 0;
  /// Empty for an enemy that carries nothing.
  virtual const std::vector<int>& GetDropMasterDropItemIdList() const = 0;
  /// Draws from this enemy's own stream, `max` excluded.
  virtual int GetRandomByRandomSeed(int min, int max) = 0;

 protected:
  using IFieldMonsterData::IFieldMonsterData;
};

}  // namespace data
