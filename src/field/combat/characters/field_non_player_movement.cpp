/*
 * Moves a non-player character and tells `Decide` when it may attack. `UpdateMovement` picks the
 * mode from the AI row; each mode lowers the attack wait, steers the body and answers through
 * `IsReadyToAct`. Patrols walk or warp in legs with pauses between them, while trackers choose a
 * new point near the target at intervals. The point searches at the end keep goals on the floor
 * and on walkable ground. A mode that finds no target sets Idle, which makes `Decide` search
 * again.
 */
#include "data/rules/characters/field_character_data.h"
#include "engine/core/random.h"
#include "engine/navigation/nav_mesh.h"
#include "field/combat/characters/field_non_player_controller.h"
#include "field/run/field_floor_parameter.h"
#include "frame/utility/math_utility.h"

namespace field {
namespace {

constexpr float FullTurn = 360;
/// Degrees between the points that are tried around a circle.
constexpr float SampleAngleSpan = 15;
/// A tracker closes in at most this many degrees off the straight line.
constexpr float TrackingAngleSpread = 45;
/// How far the goal of a patrol stays from the walls.
constexpr float PatrolWallMargin = 1;

Vector3 Turned(Vector3 direction, float degrees) { return Quaternion::AngleAxis(degrees, Vector3::Up) * direction; }

float KeepOffWalls(float value, float min, float max) {
  // For a field from 0 to 10, 9.6 becomes 9, 0.2 becomes 1 and 5 stays.
  return value > max - PatrolWallMargin ? max - PatrolWallMargin : std::max(value, min + PatrolWallMargin);
}

}  // namespace

bool FieldNonPlayerController::UpdateMovement(float delta) {
  switch (Ai().GetAIType()) {
    case MasterAiType::Patrol:
    // Starting each leg from the current position lets the character drift across the field; the
    // spawn variants below stay around their spawn point.
    case MasterAiType::PatrolWarp: return Patrol(delta, controlCharacter->Position());
    case MasterAiType::SpawnDirectionPatrol:
    case MasterAiType::SpawnDirectionPatrolWarp: return Patrol(delta, controlCharacter->SpawnPosition());
    case MasterAiType::Tracking:
    case MasterAiType::GeneralAlly: return Track(delta);
    case MasterAiType::PatrolTracking: return PatrolThenTrack(delta);
    case MasterAiType::LookAt: LookAtTarget(); return Stand(delta);
    case MasterAiType::FixedTransform: return Stand(delta);
    // Any other type neither moves nor acts.
    default: return false;
  }
}

// Needs a target, so callers test for one first. The wait must be over and the target must lie
// between the minimum and maximum distance.
bool FieldNonPlayerController::IsReadyToAct() const {
  const IFieldCharacterData& data = *ControlCharacterData();
  return attackWaitTime <= 0 &&
         MathUtility::IsInRangeDistance(controlCharacter->Position(), target->Position(),
                                        data.GetAppropriateMinDistance(), data.GetAppropriateDistance());
}

// Never approaches the target; it waits until the target comes into range.
bool FieldNonPlayerController::Stand(float delta) {
  attackWaitTime -= delta;
  if (!target) state = State::Idle;
  return target && IsReadyToAct();
}

bool FieldNonPlayerController::Patrol(float delta, Vector3 origin) {
  attackWaitTime -= delta;
  // Runs before the target test, so a leg begun here is forgotten again below if there is no
  // target.
  if (IsArrived()) UpdatePatrolLeg(delta, origin);
  if (!target) {
    state = State::Idle;
    doPatrol = false;
    return false;
  }
  // A walk is abandoned for an action; a warp has to end first.
  if ((MovesByWarp() && doPatrol) || !IsReadyToAct()) return false;
  doPatrol = false;
  return true;
}

void FieldNonPlayerController::UpdatePatrolLeg(float delta, Vector3 origin) {
  // The first call after a leg ends only starts the pause. Later calls count it down: a pause of 1
  // s with frames of 0.5 s sets out on the second of them.
  if (std::exchange(doPatrol, false)) {
    patrolWaitTime = Ai().GetWaitingDurationForNextPatrol();
    return;
  }
  patrolWaitTime -= delta;
  if (patrolWaitTime <= 0) {
    MoveToRandom(origin, Ai().GetPatrolAngleMin(), Ai().GetPatrolAngleMax(), Ai().GetPatrolDistanceMin(),
                 Ai().GetPatrolDistanceMax());
    doPatrol = true;
    return;
  }
  if (Ai().IsTurningInDirectionOfTargetOnArrivaInPatrol()) LookAtTarget();
  controlCharacter->Idle();
}

bool FieldNonPlayerController::Track(float delta) {
  attackWaitTime -= delta;
  if (!target) {
    // Cleared so that the next chase picks a destination in its first frame instead of waiting out
    // the old interval.
    trackingTimeRemaining = 0;
    state = State::Idle;
    return false;
  }

  trackingTimeRemaining -= delta;
  // The destination is renewed once per tracking span, not every frame; a tracker that arrives
  // sooner stands facing the target until then.
  if (trackingTimeRemaining <= 0) {
    trackingTimeRemaining = Ai().GetTrackingSpan();
    MoveTo(ChooseTrackingDestination());
  } else if (IsArrived()) {
    LookAtTarget();
    controlCharacter->Idle();
  }

  if (!IsReadyToAct()) return false;
  trackingTimeRemaining = 0;
  return true;
}

Vector3 FieldNonPlayerController::ChooseTrackingDestination() const {
  const Vector3 source = target->Position();
  const float min = Ai().GetAppropriateMinDistance();
  const float max = Ai().GetAppropriateMaxDistance();
  // Distances that contradict each other or leave no room send the tracker straight to the
  // target's position.
  if (min > max || max <= 0) return source;

  const float distance = Random::Range(min, max);
  // Points from the target back to the tracker, flattened, so that it closes in on the side where
  // it already is.
  const Vector3 towardSelf = (controlCharacter->Position() - source).WithY(0).Normalized();
  const float angle = Random::Range(-TrackingAngleSpread, TrackingAngleSpread);
  const int mask = controlCharacter->GetWalkableNavArea();
  // With limits 2 and 4 and a drawn distance of 3, this tries 3 and then 2 on the near side. The
  // loop below tries 3, 2 and 4 around the whole circle, and the target's own position is the last
  // resort.
  for (const float tried : {distance, min}) {
    if (const auto point = SamplePosition(source, towardSelf, tried, angle, mask)) return *point;
  }
  for (const float tried : {distance, min, max}) {
    if (const auto point = FindSamplePosition(source, tried, SampleAngleSpan, mask)) return *point;
  }
  return source;
}

bool FieldNonPlayerController::PatrolThenTrack(float delta) {
  if (!target) {
    state = State::Idle;
    isPatrolTrackingTarget = false;
    return false;
  }
  const Vector3 position = controlCharacter->Position();
  if (MathUtility::IsInDistance(position, target->Position(), ControlCharacterData()->GetTrackingDistance())) {
    // Stays set until the target is lost, so a target that gets away again is still tracked.
    isPatrolTrackingTarget = true;
  }
  return isPatrolTrackingTarget ? Track(delta) : Patrol(delta, position);
}

bool FieldNonPlayerController::MovesByWarp() const {
  return Ai().GetAIType() == MasterAiType::PatrolWarp || Ai().GetAIType() == MasterAiType::SpawnDirectionPatrolWarp;
}

bool FieldNonPlayerController::IsArrived() const {
  // A character that is not warping counts as arrived, which is what lets its first patrol leg
  // begin.
  return MovesByWarp() ? !controlCharacter->IsWarping() : controlCharacter->IsArrivedAgentOfEndPathPoint();
}

void FieldNonPlayerController::MoveTo(Vector3 point) {
  if (MovesByWarp()) return controlCharacter->Warp(point);
  const float stoppingDistance = controlCharacter->GetStoppingDistance();
  // Already close enough for the agent to stop, so no destination is set and the run does not
  // start.
  if (stoppingDistance > 0 && MathUtility::IsInDistance(controlCharacter->Position(), point, stoppingDistance)) return;
  controlCharacter->SetAgentDestination(point);
  controlCharacter->Run();
}

void FieldNonPlayerController::MoveToRandom(Vector3 origin, float rotMin, float rotMax, float distanceMin,
                                            float distanceMax) {
  const float angle = Random::Range(rotMin, rotMax);
  const float distance = Random::Range(distanceMin, distanceMax);
  const FieldFloorParameter& floor = FloorParameter();
  Vector3 point = origin + Turned(Vector3::Forward, angle) * distance;
  point.x = KeepOffWalls(point.x, floor.GetFieldSizeMinX(), floor.GetFieldSizeMaxX());
  point.z = KeepOffWalls(point.z, floor.GetFieldSizeMinZ(), floor.GetFieldSizeMaxZ());

  const int mask = controlCharacter->GetWalkableNavArea();
  // Only walkability is tested, since the point has just been pulled inside the field.
  if (NavMesh::IsWalkable(point, mask)) return MoveTo(point);
  // The fallback searches the full circle, so the patrol's angle limits no longer apply; if it
  // fails too, the goal is the origin itself.
  for (const float tried : {distance, distanceMin}) {
    if (const auto other = FindSamplePosition(origin, tried, SampleAngleSpan, mask)) return MoveTo(*other);
  }
  MoveTo(origin);
}

std::optional<Vector3> FieldNonPlayerController::SamplePosition(Vector3 source, Vector3 direction, float distance,
                                                                float angle, int mask) const {
  // An angle of 30 tries 30 degrees and then -30; the first usable point wins.
  for (const float turn : {angle, -angle}) {
    const Vector3 point = source + Turned(direction, turn) * distance;
    if (CanStandAt(point, mask)) return point;
  }
  return std::nullopt;
}

std::optional<Vector3> FieldNonPlayerController::FindSamplePosition(Vector3 source, float distance, float angleSpan,
                                                                    int mask) const {
  // The random start keeps the search from favouring one side of the circle.
  const float start = Random::Range(0.0f, FullTurn);
  // A span of 15 gives 24 points. A span of 0 or less tries none, where the loop would otherwise
  // never end.
  for (float turn = 0; angleSpan > 0 && turn < FullTurn; turn += angleSpan) {
    const Vector3 point = source + Turned(Vector3::Forward, start + turn) * distance;
    if (CanStandAt(point, mask)) return point;
  }
  return std::nullopt;
}

bool FieldNonPlayerController::CanStandAt(Vector3 point, int mask) const {
  return FloorParameter().IsIn(point) && NavMesh::IsWalkable(point, mask);
}

}  // namespace field
