#pragma once

#include "data/master/rows/table_list.h"
#include "field/combat/actions/action_window.h"
#include "frame/vocabulary.h"

namespace field {

class IFieldLandmarkController;

/// The movement of an action: a charge, or a dash to a point. It works out each frame's step, which the controller
/// takes. Attack speed does not hurry it.
class FieldMoveAction {
 public:
  FieldMoveAction(RowPtr<MasterActionMove> row, Ref<IFieldLandmarkController> landmarks);

  void Init(Vector3 owner, Vector3 target);
  void OnUpdate(float delta) { window.OnUpdate(delta); }
  /// Once a frame: it also accelerates and steers.
  Vector3 GetMovement(float delta, Vector3 newOwnerPos, Vector3 newTargetPos, float bonusSpeed);

 private:
  static constexpr float ToTargetReachSqrDistance = 0.01f;

  Vector3 GetMovementStraight(float delta, Vector3 ownerPos, Vector3 targetPos, float bonusSpeed);
  Vector3 GetMovementMoveToTarget(float delta, Vector3 ownerPos, float bonusSpeed);
  Vector3 GetMovementMoveToTargetDulation(float delta, Vector3 ownerPos);
  void Accelerate(float delta, float bonusSpeed);
  bool HasArrived(Vector3 ownerPos) const;
  Vector3 StepToTarget(float delta, Vector3 ownerPos);

  RowPtr<MasterActionMove> actionData;
  Ref<IFieldLandmarkController> landmarkController;
  Vector3 moveToTargetPosition;
  Vector3 direction;
  Vector3 firstDirection;
  ActionWindow window;
  float speed = 0;
  float maxSpeed = 0;
};

}  // namespace field
