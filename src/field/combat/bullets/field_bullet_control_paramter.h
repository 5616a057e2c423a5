#pragma once

#include <string>

#include "data/master/rows/table_list.h"
#include "field/combat/combat_types.h"

namespace data {
class IFieldCharacterData;
}

namespace field {

/// The firing order of one bullet. A ranged action makes it, and the action director aims it with `Set`.
class FieldBulletControlParamter {
 public:
  /// Each bounce and penetrate flag comes from the ranged row, or from the owner's skill where the row allows that.
  FieldBulletControlParamter(Ref<FieldCharacterController> owner, RowPtr<MasterActionRanged> ranged,
                             RowPtr<MasterBullet> bullet, RowPtr<MasterHit> hit, RowPtr<MasterGameParameter> game,
                             float fireAngleH, float fireAngleV, float fireDistanceOffset, float fireSpeed);

  /// Starts it at the owner's action point. `dir` counts unless the row aims from that point.
  void Set(int id, Vector3 dir, Vector3 firstGoalPos, Vector3 lastGoalPos);
  /// Always aims from the action point.
  void Set(int id, Vector3 firstGoalPos, Vector3 lastGoalPos);
  /// Also takes the new owner's side.
  void ChangeOwner(Ref<FieldCharacterController> owner);
  void ApplyFireSpeedRatio(float ratio) { fireSpeed *= ratio; }

  FieldBulletControlParamter Copy() const { return *this; }
  const std::shared_ptr<IFieldCharacterData>& OwnerData() const;
  const std::string& GetMasterActionRangedAssetName() const;

  int uniqueHitId = 0;
  FieldPartyCategory partyCategory = FieldPartyCategory::Ally;
  Vector3 startPosition;
  Vector3 direction;
  /// The aimed point, where a projectile lands.
  Vector3 firstTargetPosition;
  /// Whom it homes on, if anyone.
  Ref<FieldCharacter> goalTargetObject;
  Vector3 goalTargetPostion;
  Ref<FieldCharacterController> ownerController;

  RowPtr<MasterActionRanged> masterActionData;
  int masterActionRangedId;
  RowPtr<MasterBullet> masterBullet;
  RowPtr<MasterHit> masterHit;
  RowPtr<MasterGameParameter> masterGameParameter;

  /// Degrees: a turn about the vertical axis, and a downward tilt.
  float fireAngleH;
  float fireAngleV;
  /// Shortens a projectile's flight.
  float fireDistanceOffset;
  float fireSpeed;

  bool bounceWall = false;
  bool bounceCharacter = false;
  bool penetrate = false;
  bool penetrateObstacle = false;
};

}  // namespace field
