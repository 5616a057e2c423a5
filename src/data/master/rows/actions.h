#pragma once

#include "data/master/rows/hits.h"

namespace data {

/// The actions that a character cycles through.
struct MasterActionSequence : MasterDataModel {
  std::vector<int> masterActionIds;
  bool hasEnhancedAction = false;
  /// For characters with a motion enhancement.
  std::vector<int> enhancedMasterActionIds;
  int appropriateDistance = 2000;

  float AppropriateDistance() const { return FromThousandths(appropriateDistance); }
  /// Every action that it may play: its own, then the enhanced ones where it has them.
  std::vector<int> AllActionIds() const {
    std::vector<int> ids = masterActionIds;
    if (hasEnhancedAction) ids.insert(ids.end(), enhancedMasterActionIds.begin(), enhancedMasterActionIds.end());
    return ids;
  }

  FIELDS_WITH(MasterDataModel, masterActionIds, hasEnhancedAction, enhancedMasterActionIds, appropriateDistance)
};

enum class MasterActionMotion { None, Attack01, Attack02, Attack03, Attack04, Attack05, Attack06 };
enum class ActionSelfHarmType { None, Fixed, RemainingHpRatio, MaxHpRatio };

/// One action: a motion, and parts that each fire after their own delay.
struct MasterAction : MasterDataModel {
  bool initialLookingAtTarget = true;
  bool alwaysLookingAtTarget = false;
  bool allowSwitchingTarget = true;
  int masterEffectId = 0;
  int masterActionMoveId = 0;
  std::vector<int> masterActionMeleeIds;
  std::vector<int> masterActionRangedIds;
  std::vector<int> masterActionSignIds;
  MasterActionMotion motion = MasterActionMotion::None;
  int actionDuration = 0;
  ActionSelfHarmType selfHarmType = ActionSelfHarmType::None;
  int selfHarmDelay = 0;
  int selfHarmValue = 0;
  int selfHarmRatio = 1000;
  /// Self-harm never takes the last HP.
  bool selfHarmStayOne = false;

  float ActionDuration() const { return FromThousandths(actionDuration); }
  float SelfHarmDelay() const { return FromThousandths(selfHarmDelay); }
  float SelfHarmRatio() const { return FromThousandths(selfHarmRatio); }

  FIELDS_WITH(MasterDataModel, initialLookingAtTarget, alwaysLookingAtTarget, allowSwitchingTarget, masterEffectId,
              masterActionMoveId, masterActionMeleeIds, masterActionRangedIds, masterActionSignIds, motion,
              actionDuration, selfHarmType, selfHarmDelay, selfHarmValue, selfHarmRatio, selfHarmStayOne)
};

/// One melee strike of an action.
struct MasterActionMelee : MasterAttackSource {
  int masterEffectId = 0;
  int masterHitId = 0;
  bool isOriginTargetPosition = false;
  bool isIndepandentAction = false;
  /// Degrees.
  int angle = 0;
  int delay = 0;
  int duration = 0;
  /// Whether the owner's attack-direction skills add strikes.
  bool beRreflectAttackDirectionSkill = true;
  int spawningMasterDamageFloorId = 0;
  int shakeDelay = 0;

  float Delay() const { return FromThousandths(delay); }
  float Duration() const { return FromThousandths(duration); }
  float ShakeDelay() const { return FromThousandths(shakeDelay); }

  FIELDS_WITH(MasterAttackSource, masterEffectId, masterHitId, isOriginTargetPosition, isIndepandentAction, angle,
              delay, duration, beRreflectAttackDirectionSkill, spawningMasterDamageFloorId, shakeDelay)
};

enum class MasterActionMoveType { Straight, MoveToTarget, MoveToTargetDuration };

/// The movement of an action.
struct MasterActionMove : MasterDataModel {
  MasterActionMoveType moveType = MasterActionMoveType::Straight;
  /// A landmark of the level to move to; blank for none.
  std::string targetLandmarkName;
  /// Degrees.
  int fluctuationAngle = 0;
  int speed = 6000;
  int maxSpeed = 6000;
  int acceleration = 1000;
  int delay = 0;
  int duration = 0;
  int homingPerformance = 0;

  float Speed() const { return FromThousandths(speed); }
  float MaxSpeed() const { return FromThousandths(maxSpeed); }
  float Acceleration() const { return FromThousandths(acceleration); }
  float Delay() const { return FromThousandths(delay); }
  float Duration() const { return FromThousandths(duration); }
  float HomingPerformance() const { return FromThousandths(homingPerformance); }

  FIELDS_WITH(MasterDataModel, moveType, targetLandmarkName, fluctuationAngle, speed, maxSpeed, acceleration, delay,
              duration, homingPerformance)
};

enum class MasterActionRangedTrajectory { Straight, Arch };
enum class MasterActionRangedDirection { ToTarget, ToMyForward };

/// One volley of an action, fired as one or more shots. Angles are degrees.
struct MasterActionRanged : MasterAttackSource {
  int masterBulletId = 0;
  MasterActionRangedTrajectory trajectory = MasterActionRangedTrajectory::Straight;
  MasterActionRangedDirection directionType = MasterActionRangedDirection::ToTarget;
  int allBulletNumber = 1;
  int fireDelay = 0;
  int fireBulletNumberPerUnit = 1;
  int deleyPerShot = 0;
  std::vector<int> fireAngles;
  int fireAngleOfFluctuation = 0;
  std::vector<int> fireDownwards;
  int fireDownwardOfFluctuation = 0;
  int fireDistanceOfFluctuation = 0;
  int speed = 10000;
  int speedOfFluctuation = 0;
  int minSpeed = 0;
  int maxSpeed = 1000;
  int acceleration = 1000;
  int homingPerformance = 0;
  int homingDuration = 2000;
  int masterHitId = 0;
  int existTime = 10000;
  // Each pair: what the bullet does by itself, and whether the owner's skill adds it.
  bool BounceWall = false;
  bool beReflectOwnerBounceWallSkill = true;
  bool BounceCharacter = false;
  bool beReflectOwnerBounceCharacterSkill = true;
  bool Penetrate = false;
  bool beReflectOwnerPenetrateSkill = true;
  bool PenetrateObstacle = false;
  bool beReflectOwnerPenetrateObstacleSkill = true;
  /// The bullet stays on the character that it struck for `spawnDelay`.
  bool isAdhering = false;
  int spawningMasterDamageFloorId = 0;
  int spawnDelay = 0;
  int masterEffectId = 0;
  bool beRreflectAttackDirectionSkill = true;
  /// Aims from the bullet's start point rather than from the owner.
  bool actionPointToTarget = true;

  float FireDelay() const { return FromThousandths(fireDelay); }
  float DeleyPerShot() const { return FromThousandths(deleyPerShot); }
  float FireDistanceOfFluctuation() const { return FromThousandths(fireDistanceOfFluctuation); }
  float Speed() const { return FromThousandths(speed); }
  float SpeedOfFluctuation() const { return FromThousandths(speedOfFluctuation); }
  float MinSpeed() const { return FromThousandths(minSpeed); }
  float MaxSpeed() const { return FromThousandths(maxSpeed); }
  float Acceleration() const { return FromThousandths(acceleration); }
  float HomingPerformance() const { return FromThousandths(homingPerformance); }
  float HomingDuration() const { return FromThousandths(homingDuration); }
  float ExistTime() const { return FromThousandths(existTime); }
  float SpawnDelay() const { return FromThousandths(spawnDelay); }

  FIELDS_WITH(MasterAttackSource, masterBulletId, trajectory, directionType, allBulletNumber, fireDelay,
              fireBulletNumberPerUnit, deleyPerShot, fireAngles, fireAngleOfFluctuation, fireDownwards,
              fireDownwardOfFluctuation, fireDistanceOfFluctuation, speed, speedOfFluctuation, minSpeed, maxSpeed,
              acceleration, homingPerformance, homingDuration, masterHitId, existTime, BounceWall,
              beReflectOwnerBounceWallSkill, BounceCharacter, beReflectOwnerBounceCharacterSkill, Penetrate,
              beReflectOwnerPenetrateSkill, PenetrateObstacle, beReflectOwnerPenetrateObstacleSkill, isAdhering,
              spawningMasterDamageFloorId, spawnDelay, masterEffectId, beRreflectAttackDirectionSkill,
              actionPointToTarget)
};

enum class MasterActionSignType { Circle, Pie, Rectangle, Ray };

/// A warning shown before an attack.
struct MasterActionSign : MasterDataModel {
  bool HiddenIfOutsideWall = false;
  MasterActionSignType signType = MasterActionSignType::Circle;
  /// One sign per entry, in degrees.
  std::vector<int> angles;
  int delay = 0;
  int duration = 1000;
  /// A pie's opening, in degrees.
  int angle = 90;
  int radius = 2000;
  int halfLength = 2000;
  int halfWidth = 500;
  int forwardOffset = 2000;
  int sideOffset = 0;
  bool isOriginTargetPosition = false;
  /// A ray is drawn bouncing off walls.
  bool boundsWall = false;

  float Delay() const { return FromThousandths(delay); }
  float Duration() const { return FromThousandths(duration); }
  float Radius() const { return FromThousandths(radius); }
  float HalfLength() const { return FromThousandths(halfLength); }
  float HalfWidth() const { return FromThousandths(halfWidth); }
  float ForwardOffset() const { return FromThousandths(forwardOffset); }
  float SideOffset() const { return FromThousandths(sideOffset); }

  FIELDS_WITH(MasterDataModel, HiddenIfOutsideWall, signType, angles, delay, duration, angle, radius, halfLength,
              halfWidth, forwardOffset, sideOffset, isOriginTargetPosition, boundsWall)
};

}  // namespace data
