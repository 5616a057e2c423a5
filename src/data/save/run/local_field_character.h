/*
 * Keeps the changing state of the heroes, allies and monsters in a run. The effect of a skill is
 * folded by EquipSkill into totals and counters, so a character holds sums rather than a list of
 * its skills, and the query methods answer from those. The derived types add only the ids that tie
 * a character to its master row. The FIELDS lists name what belongs to the save, and the enemy
 * type, which is rebuilt with its floor, adds none of its own.
 */
#pragma once

#include "data/save/run/skill_flags.h"
#include "data/save/store/local_model.h"
#include "engine/math/quaternion.h"

namespace data {

struct MasterSkill;

/// What one character is during a run: its place, its health, and all that its skills have added. It only stores and
/// counts; field code goes through `IFieldCharacterData`, which brings in the tables and the equipment.
struct LocalFieldCharacter {
  /// The share of the maximum that is left.
  Masked<float> remainHpRatio = 1;
  // Both begin at 1, so a character that has not been set up yet already counts as level 1 and
  // rarity 1.
  Masked<int> characterLevel = 1, characterRarity = 1;

  // Flat amounts, kept apart from the ratios below because the two combine differently: a flat
  // bonus is added to a value, while a ratio scales it and so has to start at 1 to change nothing.
  Masked<int> hpBonusFixed, attackAllBonusFixed, dropUpMaterialBonusCount;
  /// Multipliers. Skills add to them, so two of +10% make 1.2.
  Masked<float> hpBonusRatio = 1, attackAllBonusRatio = 1, attackPhysicsBonusRatio = 1, attackRawBonusRatio = 1,
                attackBeastBonusRatio = 1, attackDemonBonusRatio = 1, attackFairyBonusRatio = 1,
                attackElementBonusRatio = 1, attackFireBonusRatio = 1, attackFreezeBonusRatio = 1,
                attackThunderBonusRatio = 1, defenseAllBonusRatio = 1, defensePhysicsBonusRatio = 1,
                defenseElementBonusRatio = 1, avoidanceRateBonusRatio = 1, moveSpeedBonusRatio = 1,
                attackSpeedBonusRatio = 1, criticalRateBonusRatio = 1, criticalDamageBonusRatio = 1,
                knockbackPowerBonusRatio = 1, slipDamageBonusRatio = 1, healBonusRatio = 1, levelUpHpHealBonusRatio = 1,
                dropHpHealBonusRatio = 1, angelHpHealBonusRatio = 1, dropUpGoldBonusRatio = 1, dropUpExpBonusRatio = 1;

  /// How many skills of each kind were taken.
  Masked<int> attackDirectionsCountForward, attackDirectionsCountForwardSlant, attackDirectionsCountSide,
      attackDirectionsCountBackward;
  // Each condition has its own counter instead of one shared flag, so taking the same skill again
  // is not lost.
  Masked<int> attackStatusConditionsCountSlipPoison, attackStatusConditionsCountSlipFire,
      attackStatusConditionsCountSlipFreeze, attackStatusConditionsCountSlipThunder, attackStatusConditionsCountSlow,
      attackStatusConditionsCountStun;
  // The element ball counters tell how many of each kind there are but not in which order they
  // came; elementBalls keeps that order, so a change to how balls are added has to serve both.
  Masked<int> attackUniqueSkillsCountBounceCharacter, attackUniqueSkillsCountBounceWall,
      attackUniqueSkillsCountPenetrateCharacter, attackUniqueSkillsCountPenetrateObstacle,
      attackUniqueSkillsCountHpAbsorption, attackUniqueSkillsCountHpAbsorptionOfKill, attackUniqueSkillsCountBarrier,
      attackUniqueSkillsCountElementBallFire, attackUniqueSkillsCountElementBallFreeze,
      attackUniqueSkillsCountElementBallThunder, attackUniqueSkillsCountElementBallPoison,
      attackUniqueSkillsCountElementBallKnockback, attackUniqueSkillsCountElementBallSpeed,
      attackUniqueSkillsCountWaterSurfaceMovement, attackUniqueSkillsCountMotionEnhancement1,
      attackUniqueSkillsCountMotionEnhancement2, attackUniqueSkillsCountMotionEnhancement3,
      attackUniqueSkillsCountMotionEnhancement4, attackUniqueSkillsCountMotionEnhancement5,
      attackUniqueSkillsCountMotionEnhancement6, attackUniqueSkillsCountMotionEnhancement7,
      attackUniqueSkillsCountMotionEnhancement8;
  // The resurrection counter differs from its neighbours: ReduceResurrectionCount takes from it,
  // so it holds what is left and not what was taken.
  Masked<int> additionalActionCountLimitBreak, skillCountSlowBulletField, skillCountResurrection,
      skillCountLevelupSkillCount;
  /// The `MasterSkillCategorySpecial` of each ball, in the order taken.
  std::vector<int> elementBalls;

  // Puts a new vector together from the three stored floats. Changing the result does not move the
  // character; SetPosition does that.
  Vector3 Position() const { return {posX, posY, posZ}; }
  // The four parts start at 0, which is not the identity rotation (0, 0, 0, 1), so set a rotation
  // before relying on this one.
  Quaternion Rotation() const { return {rotX, rotY, rotZ, rotW}; }
  // The spawn pose has fields of its own, so the starting place can still be read after the
  // character has moved away from it.
  Vector3 SpawnPosition() const { return {spawnPosX, spawnPosY, spawnPosZ}; }
  Quaternion SpawnRotation() const { return {spawnRotX, spawnRotY, spawnRotZ, spawnRotW}; }
  void SetPosition(Vector3 position);
  void SetRotation(Quaternion rotation);
  void SetSpawnPosition(Vector3 position);
  void SetSpawnRotation(Quaternion rotation);

  // Stores the number and nothing else: level, bonuses and the health ratio stay as they are.
  void SetRarity(int rarity) { characterRarity = rarity; }

  /// Adds a skill, whomever it is meant for.
  void EquipSkill(const MasterSkill& master);
  // This and the next two queries are const: they sum up what was taken and leave the counters
  // alone, so they can be called at any time and as often as needed.
  AttackDirection AttackDirections() const;
  FieldCharacterStatusCondition AttackStatusConditions() const;
  AttackUniqueSkill AttackUniqueSkills() const;
  // One such skill is enough; a count of 3 gives the same answer as a count of 1.
  bool HasSlowBulletFieldSkill() const { return skillCountSlowBulletField > 0; }

  int GetResurrectionCountRemaining() const { return skillCountResurrection; }
  // Subtracts with no lower limit, so call it only while GetResurrectionCountRemaining is above 0:
  // 1 becomes 0, but 0 would become -1.
  void ReduceResurrectionCount() { --skillCountResurrection; }

 private:
  // Plain floats, unlike the masked values above. They are private, so outside code has to go
  // through the vector and quaternion accessors.
  float posX = 0, posY = 0, posZ = 0, rotX = 0, rotY = 0, rotZ = 0, rotW = 0;
  float spawnPosX = 0, spawnPosY = 0, spawnPosZ = 0, spawnRotX = 0, spawnRotY = 0, spawnRotZ = 0, spawnRotW = 0;
  // A new member must be added to this list as well as declared, or it is left out of what is
  // saved and comes back from a resumed run with its default value. The plain floats of both poses
  // are listed one by one, since the vectors and quaternions are only built on request.
  FIELDS(posX, posY, posZ, rotX, rotY, rotZ, rotW, spawnPosX, spawnPosY, spawnPosZ, spawnRotX, spawnRotY, spawnRotZ,
         spawnRotW, remainHpRatio, characterLevel, characterRarity, hpBonusFixed, hpBonusRatio, attackAllBonusFixed,
         attackAllBonusRatio, attackPhysicsBonusRatio, attackRawBonusRatio, attackBeastBonusRatio,
         attackDemonBonusRatio, attackFairyBonusRatio, attackElementBonusRatio, attackFireBonusRatio,
         attackFreezeBonusRatio, attackThunderBonusRatio, defenseAllBonusRatio, defensePhysicsBonusRatio,
         defenseElementBonusRatio, avoidanceRateBonusRatio, moveSpeedBonusRatio, attackSpeedBonusRatio,
         criticalRateBonusRatio, criticalDamageBonusRatio, knockbackPowerBonusRatio, slipDamageBonusRatio,
         healBonusRatio, levelUpHpHealBonusRatio, dropHpHealBonusRatio, angelHpHealBonusRatio, dropUpGoldBonusRatio,
         dropUpExpBonusRatio, dropUpMaterialBonusCount, attackDirectionsCountForward, attackDirectionsCountForwardSlant,
         attackDirectionsCountSide, attackDirectionsCountBackward, attackStatusConditionsCountSlipPoison,
         attackStatusConditionsCountSlipFire, attackStatusConditionsCountSlipFreeze,
         attackStatusConditionsCountSlipThunder, attackStatusConditionsCountSlow, attackStatusConditionsCountStun,
         attackUniqueSkillsCountBounceCharacter, attackUniqueSkillsCountBounceWall,
         attackUniqueSkillsCountPenetrateCharacter, attackUniqueSkillsCountPenetrateObstacle,
         attackUniqueSkillsCountHpAbsorption, attackUniqueSkillsCountHpAbsorptionOfKill, attackUniqueSkillsCountBarrier,
         attackUniqueSkillsCountElementBallFire, attackUniqueSkillsCountElementBallFreeze,
         attackUniqueSkillsCountElementBallThunder, attackUniqueSkillsCountElementBallPoison,
         attackUniqueSkillsCountElementBallKnockback, attackUniqueSkillsCountElementBallSpeed,
         attackUniqueSkillsCountWaterSurfaceMovement, attackUniqueSkillsCountMotionEnhancement1,
         attackUniqueSkillsCountMotionEnhancement2, attackUniqueSkillsCountMotionEnhancement3,
         attackUniqueSkillsCountMotionEnhancement4, attackUniqueSkillsCountMotionEnhancement5,
         attackUniqueSkillsCountMotionEnhancement6, attackUniqueSkillsCountMotionEnhancement7,
         attackUniqueSkillsCountMotionEnhancement8, additionalActionCountLimitBreak, skillCountSlowBulletField,
         skillCountResurrection, skillCountLevelupSkillCount, elementBalls)
};

// FIELDS_WITH names the base type, so the shared character state goes along with the hero's own
// id.
struct LocalFieldHero : LocalFieldCharacter {
  Masked<int> masterHeroId;
  FIELDS_WITH(LocalFieldCharacter, masterHeroId)
};

// An ally has the same state as a hero, bonuses and counters included, and differs only in the id
// it carries.
struct LocalFieldAlly : LocalFieldCharacter {
  /// 0 when the party has no ally.
  Masked<int> masterAllyId;
  FIELDS_WITH(LocalFieldCharacter, masterAllyId)
};

// Serves as the base of the enemy type too, so whatever is added here is also carried by each
// enemy on a floor.
struct LocalFieldMonster : LocalFieldCharacter {
  Masked<int> masterMonsterId;
  FIELDS_WITH(LocalFieldCharacter, masterMonsterId)
};

/// Never saved: a resumed floor spawns its enemies anew.
struct LocalFieldEnemy : LocalFieldMonster {
  // Separate from the inherited masterMonsterId: an enemy carries both ids. Neither this nor
  // dropExp is masked or listed in a FIELDS of its own.
  int masterEnemyId = 0;
  /// On top of what its level gives.
  int dropExp = 0;
};

}  // namespace data
