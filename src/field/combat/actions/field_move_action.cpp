/*
 * Plans a movement once in Init and then hands out its displacement frame by frame. Init fixes the
 * destination, first heading, speed and time window; GetMovement, which gives zero while the
 * window is closed, picks the stepping rule by the row's move type. The steps share `speed` and
 * `direction`, so Init has to come before the first step of each run.
 */
#include "field/combat/actions/field_move_action.h"

#include "data/master/rows/actions.h"
#include "engine/core/random.h"
#include "field/combat/areas/field_attack_area_shape.h"
#include "field/run/events/field_landmark_controller.h"
#include "frame/utility/math_utility.h"

namespace field {

FieldMoveAction::FieldMoveAction(RowPtr<MasterActionMove> row, Ref<IFieldLandmarkController> landmarks)
    : actionData(std::move(row)), landmarkController(landmarks) {}

void FieldMoveAction::Init(Vector3 owner, Vector3 target) {
  const MasterActionMove& row = *actionData;
  const bool namesLandmark = landmarkController && !row.targetLandmarkName.empty();
  // A landmark that cannot be found falls back to the target passed in.
  moveToTargetPosition =
      namesLandmark ? landmarkController->GetPosition(row.targetLandmarkName).value_or(target) : target;

  // A fluctuation of 10 passes the bounds -10 and 11, the + 1 making room for 10 itself.
  const int stray = row.fluctuationAngle > 0 ? Random::Range(-row.fluctuationAngle, row.fluctuationAngle + 1) : 0;
  // `firstDirection` keeps the heading at the start, while `direction` may be bent by later steps.
  direction = firstDirection = Turned((moveToTargetPosition - owner).WithY(0).Normalized(), static_cast<float>(stray));

  window = {row.Delay(), row.Duration()};
  // The check on the duration also guards the division below.
  const bool isTimed = row.moveType == MasterActionMoveType::MoveToTargetDuration && row.duration > 0;
  // Covering 6 units in 2 seconds gives a speed of 3.
  speed = isTimed ? Distance(owner, moveToTargetPosition) / row.Duration() : row.Speed();
  // The limit is never below the starting speed, or the first Accelerate would cut a start of 6
  // down to a row maximum of 4.
  maxSpeed = std::max(row.MaxSpeed(), speed);
}

Vector3 FieldMoveAction::GetMovement(float delta, Vector3 newOwnerPos, Vector3 newTargetPos, float bonusSpeed) {
  if (!window.IsOpen()) return Vector3::Zero;
  switch (actionData->moveType) {
    case MasterActionMoveType::Straight: return GetMovementStraight(delta, newOwnerPos, newTargetPos, bonusSpeed);
    case MasterActionMoveType::MoveToTarget: return GetMovementMoveToTarget(delta, newOwnerPos, bonusSpeed);
    case MasterActionMoveType::MoveToTargetDuration: return GetMovementMoveToTargetDulation(delta, newOwnerPos);
  }
  return Vector3::Zero;
}

Vector3 FieldMoveAction::GetMovementStraight(float delta, Vector3 ownerPos, Vector3 targetPos, float bonusSpeed) {
  Accelerate(delta, bonusSpeed);
  const float homing = actionData->HomingPerformance();
  const Vector3 toTarget = (targetPos - ownerPos).WithY(0).Normalized();
  // Steering stops while the target lies behind the first heading, so a charge that has run past
  // does not turn back.
  if (homing > 0 && Dot(firstDirection, toTarget) >= 0) {
    // Multiplying by the target frame rate makes the homing value a share per nominal frame: a
    // longer delta turns proportionally further.
    direction = Lerp(direction, toTarget, homing * delta * static_cast<float>(Time::TargetFrameRate()));
  }
  return direction * speed * delta;
}

Vector3 FieldMoveAction::GetMovementMoveToTarget(float delta, Vector3 ownerPos, float bonusSpeed) {
  // Tested before accelerating, so `speed` stays as it is after arrival.
  if (HasArrived(ownerPos)) return Vector3::Zero;
  Accelerate(delta, bonusSpeed);
  return StepToTarget(delta, ownerPos);
}

Vector3 FieldMoveAction::GetMovementMoveToTargetDulation(float delta, Vector3 ownerPos) {
  return HasArrived(ownerPos) ? Vector3::Zero : StepToTarget(delta, ownerPos);
}

void FieldMoveAction::Accelerate(float delta, float bonusSpeed) {
  speed = std::min(maxSpeed, speed + actionData->Acceleration() * delta) * bonusSpeed;
}

bool FieldMoveAction::HasArrived(Vector3 ownerPos) const {
  // The limit is already squared: 0.01 means within 0.1 units.
  return MathUtility::IsInSqrDistance(ownerPos, moveToTargetPosition, ToTargetReachSqrDistance);
}

Vector3 FieldMoveAction::StepToTarget(float delta, Vector3 ownerPos) {
  const Vector3 rest = moveToTargetPosition - ownerPos;
  // A step that would reach the point is replaced by the exact remainder, so the owner lands on it
  // without overshooting.
  if (MathUtility::IsInDistance(ownerPos, moveToTargetPosition, speed * delta)) return rest;
  direction = rest.Normalized().WithY(0);
  return direction * speed * delta;
}

}  // namespace field
