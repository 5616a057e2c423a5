/*
 * Flies one bullet from firing to its end. After Init and Fire, OnUpdate moves it frame by frame
 * until its time runs out, it reaches the ground or the collision code sets `isHit`. The end may
 * wait for a spawn delay; then a damage floor may be spawned, the view is stopped, and Complete
 * reports back once the view has finished. The heading is held twice, with and without its
 * vertical part, and both must be turned together.
 */
#include "field/combat/bullets/field_bullet_controller.h"

#include "data/master/rows/actions.h"
#include "data/master/rows/effects.h"
#include "data/master/rows/game_parameter.h"
#include "field/combat/actions/field_character_action_director.h"
#include "field/combat/areas/field_attack_area.h"
#include "field/combat/areas/field_attack_area_shape.h"
#include "field/combat/areas/field_damage_floor_paramter.h"
#include "field/combat/bullets/field_bullet.h"
#include "field/combat/bullets/field_projectile_controller.h"
#include "field/combat/characters/field_character_controller.h"

namespace field {
namespace {

/// The downward angle that gives the steepest shot, at 45 degrees.
constexpr float FullTiltAngle = 90;
/// Below this dot product a straight blend of two headings would pass close to zero.
constexpr float NearlyOpposite = -0.98f;

}  // namespace

std::unique_ptr<FieldBulletController> FieldBulletController::Create(FieldBulletType type) {
  if (type == FieldBulletType::Projectile) return std::make_unique<FieldProjectileController>();
  return std::make_unique<FieldBulletController>();
}

void FieldBulletController::Init(Ref<FieldBullet> bullet, const FieldBulletControlParamter& param,
                                 FinishedFunc onFinished, SpawnDamageFloorFunc spawnDamageFloor) {
  controlBullet = bullet;
  controlParamter = param;
  onBulletControlFinished = std::move(onFinished);
  spawnDamageFloorFunc = std::move(spawnDamageFloor);
  uniqueHitId = param.uniqueHitId;
  speed = param.fireSpeed;
  // A shot fired faster than the row's maximum keeps its speed: 12 against a maximum of 10 gives
  // 12.
  maxSpeed = std::max(Row().MaxSpeed(), speed);
  homingTargetObject = param.goalTargetObject;
  isEnemiesBullet = param.ownerController && param.ownerController->IsEnemy();
  // Without a hit row the attack area has no size.
  if (Row().masterHitId > 0) hitMaster = param.masterHit;
}

Node& FieldBulletController::View() const { return controlBullet->GetNode(); }

Vector3 FieldBulletController::FiringHeading() const {
  const FieldBulletControlParamter& order = *controlParamter;
  Vector3 aim = order.direction;
  // A target right at the muzzle gives no way to fly.
  if (aim.WithY(0).Normalized() == Vector3::Zero) aim = order.ownerController->GetControlCharacterDirection();
  return Turned(aim, order.fireAngleH).WithY(0).Normalized();
}

void FieldBulletController::Fire() {
  const FieldBulletControlParamter& order = *controlParamter;
  directionIgnoreV = FiringHeading();
  // An angle of 45 gives a drop of 0.5 for each unit forward, and 90 or more gives 1. Negative
  // angles count as 0.
  direction = directionIgnoreV.WithY(-Clamp01(order.fireAngleV / FullTiltAngle)).Normalized();
  Launch(order.startPosition.WithY(InitHeight));
  View().SetForward(directionIgnoreV);
  // Replaces the muzzle position that Launch has just stored, so it must come after it. A sweep
  // made before the first Fly then also covers the space between the owner and the muzzle.
  prevPos = order.ownerController->GetControlCharacterPosition();
  existRemainTime = Row().ExistTime();
  remainBounceWallCount = order.masterGameParameter->CountForWallBounceOfBullet;
  remainBounceCharacterCount = order.masterGameParameter->CountForCharacterBounceOfBullet;
}

void FieldBulletController::Launch(Vector3 from) {
  const MasterBullet& model = *controlParamter->masterBullet;
  View().SetPosition(from);
  controlBullet->ChangeScale({model.offsetScaleRatioX, model.offsetScaleRatioY, model.offsetScaleRatioZ});
  prevPos = currentPos = from;
  additionalHittingDelay = 0;
  homingRemainTime = Row().HomingDuration();
  isFire = true;
}

void FieldBulletController::OnUpdate(float delta) {
  if (!isFire) {
    // The flight is over and only the view's report is awaited. The exchange clears the flag, so
    // one report completes the bullet once.
    if (std::exchange(isPlayFinishedCallback, false)) Complete();
    return;
  }
  if (UpdateHitDelay(delta)) return;

  existRemainTime -= delta;
  homingRemainTime -= delta;
  if (existRemainTime > 0 && !isHit) return Fly(delta);

  // A bounce may have moved the view since the last Fly, so the position is read again.
  currentPos = View().Position();
  EndFlight();
  // Without a spawn delay EndFlight has already finished the bullet, so it sticks only while a
  // delay is running.
  if (!isFire || !Row().isAdhering || !hittingSceneObject) return;
  if (const auto character = hittingSceneObject->GetComponent<FieldCharacter>()) Adhere(*character);
}

void FieldBulletController::Fly(float delta) {
  prevPos = View().Position();
  UpdateHoming(delta);
  // The minimum is applied last and so wins over the maximum.
  speed = std::max(Row().MinSpeed(), std::min(maxSpeed, speed + Row().Acceleration() * delta));
  currentPos = prevPos + direction * speed * delta;
  View().SetPosition(currentPos);
  if (currentPos.y <= 0) EndFlight();
}

bool FieldBulletController::IsHoming() const { return Row().homingPerformance > 0 && homingRemainTime > 0; }

void FieldBulletController::UpdateHoming(float delta) {
  if (!IsHoming() || !homingTargetObject || homingTargetObject->IsDead()) return;
  const Vector3 toTarget = (homingTargetObject->Position() - View().Position()).WithY(0).Normalized();
  if (toTarget == Vector3::Zero) return;

  // The row's value is a share per frame at the target rate. With a target of 60, a value of 0.1
  // turns by 0.1 in 1/60 second and by 0.2 in 1/30, and the share stops at 1.
  const float share = Clamp01(Row().HomingPerformance() * delta * static_cast<float>(Time::TargetFrameRate()));
  directionIgnoreV = Dot(toTarget, directionIgnoreV) < NearlyOpposite ? Slerp(directionIgnoreV, toTarget, share)
                                                                      : Lerp(directionIgnoreV, toTarget, share);
  direction = directionIgnoreV.WithY(direction.y).Normalized();
  View().SetForward(directionIgnoreV);
}

void FieldBulletController::EndFlight() {
  isHit = true;
  additionalHittingDelay = Row().SpawnDelay();
  if (additionalHittingDelay <= 0) FireAdditionalHit();
}

// Sets the bullet on the rim of the character's hit circle. With a hit size of 0.5, a bullet that
// ended 0.2 to the right of the centre moves out to 0.5 on the right.
void FieldBulletController::Adhere(const FieldCharacter& character) {
  const Vector3 outward = (currentPos - character.Position()).WithY(0).Normalized();
  currentPos = (character.Position() + outward * character.GetHitCollisionSize()).WithY(InitHeight);
  // Noted before the parent changes, so that the view can be given back. It also tells
  // UpdateHitDelay that the bullet is stuck.
  prevParentObject = View().Parent();
  View().SetParent(character.GetNode());
  View().SetPosition(currentPos);
}

// True means that the delay has used up this frame, including the one in which it ends, so
// OnUpdate goes no further.
bool FieldBulletController::UpdateHitDelay(float delta) {
  if (additionalHittingDelay <= 0) return false;
  // A view that is stuck to a character is destroyed along with it. The bullet then ends where it was last seen.
  const bool isStuck = prevParentObject && controlBullet;
  if (isStuck) currentPos = View().Position();
  additionalHittingDelay -= delta;
  if (additionalHittingDelay > 0) return true;

  // Put back before the view is stopped and handed over, or it would still hang on the character.
  if (isStuck) View().SetParent(prevParentObject);
  FireAdditionalHit();
  return true;
}

void FieldBulletController::FireAdditionalHit() {
  SpawnDamageFloor();
  isFire = false;
  if (controlBullet) controlBullet->Stop(Bind([this] { isPlayFinishedCallback = true; }));
  // A view without a trail reports inside Stop, and the bullet completes right here; otherwise a
  // later OnUpdate does it. A lost view cannot report, so there is no wait for it.
  if (!controlBullet || std::exchange(isPlayFinishedCallback, false)) Complete();
}

void FieldBulletController::SpawnDamageFloor() const {
  const FieldBulletControlParamter& order = *controlParamter;
  if (Row().spawningMasterDamageFloorId <= 0) return;
  const Vector3 travelled = (currentPos - order.startPosition).Normalized();
  // A bullet that ends where it started, or straight above or below, has no path to take a heading
  // from, so the floor gets the flight's own.
  const bool hasHeading = travelled.WithY(0).Normalized() != Vector3::Zero;
  FieldDamageFloorParamter request(order.ownerController, Row().spawningMasterDamageFloorId);
  request.Set(order.ownerController->GetPartyCategory(), currentPos, hasHeading ? travelled : directionIgnoreV);
  request.AssingUniqueHitId(FieldCharacterActionDirector::PublishUniqueHitId());
  spawnDamageFloorFunc(request);
}

void FieldBulletController::Complete() {
  isFire = false;
  isComplete = true;
  if (controlBullet) onBulletControlFinished(*controlBullet, *controlParamter);
}

// Skips the damage floor and the trail's fading. Completion is left to the next OnUpdate.
void FieldBulletController::Annihilate() {
  isFire = false;
  if (controlBullet) controlBullet->StopIMM();
  isPlayFinishedCallback = true;
}

const FieldAttackAreaRectangle& FieldBulletController::GetAttackAreaShape() {
  static const MasterHit NoShape = [] {
    MasterHit row;
    row.halfLength = row.halfWidth = row.forwardOffset = 0;
    return row;
  }();
  const MasterHit& hit = hitMaster ? *hitMaster : NoShape;
  const Vector3 prevCenter = FieldAttackAreaShape::GetCenterPosition(hit, prevPos, directionIgnoreV);
  const Vector3 center = FieldAttackAreaShape::GetCenterPosition(hit, currentPos, directionIgnoreV);

  // A bullet that has moved more than its own length reaches back to where it ended a frame ago.
  const Vector3 adjoining = prevCenter + directionIgnoreV * (2 * hit.HalfLength());
  const bool leavesGap = Distance(prevCenter, adjoining) < Distance(prevCenter, center);
  // With a half length of 0.5 and centres at 0 and 3, the old area ends at 0.5. The swept centre
  // is then 2 and the half length below 1.5, which covers 0.5 to 3.5.
  const Vector3 sweptCenter = leavesGap ? (center + adjoining) / 2 : center;

  // One shape object is refilled by each call, so a reference from an earlier call shows the new
  // values.
  if (!currentAreaShape) currentAreaShape = std::make_shared<FieldAttackAreaRectangle>();
  FieldAttackAreaShape::SetupAttackAreaRectangle(*currentAreaShape, hit.HalfLength(), hit.HalfWidth(), sweptCenter,
                                                 directionIgnoreV, isEnemiesBullet, /*hiddenOutsideWall=*/false);
  currentAreaShape->SetHalfLength(hit.HalfLength() + Distance(sweptCenter, center));
  return *currentAreaShape;
}

FieldCharacterStatusCondition FieldBulletController::StatusConditions() const {
  return StatusConditionsOf(Row(), *controlParamter->OwnerData());
}

// Null while the bullet is not attacking. Otherwise the same area object is filled anew and
// returned, so a caller that keeps it sees it change with the next call.
std::shared_ptr<FieldAttackArea> FieldBulletController::TryGetAttackArea() {
  if (!IsAttacking()) return nullptr;
  GetAttackAreaShape();
  if (!currentArea) currentArea = std::make_shared<FieldAttackArea>();
  currentArea->SetData(currentAreaShape, controlParamter->ownerController, hitMaster, directionIgnoreV,
                       StatusConditions(), /*melee=*/false);
  currentArea->AssingUniqueHitId(uniqueHitId);
  return currentArea;
}

FieldActionHit FieldBulletController::GetActionHitData() const {
  return {uniqueHitId, controlParamter->ownerController, hitMaster, directionIgnoreV, StatusConditions()};
}

void FieldBulletController::ChangeGameSpeed(float gameSpeed) {
  if (controlBullet) controlBullet->ChangeGameSpeed(gameSpeed);
}

void FieldBulletController::Pause() {
  if (controlBullet) controlBullet->Pause();
}

void FieldBulletController::Resume() {
  if (controlBullet) controlBullet->Resume();
}

void FieldBulletController::Destroy() {
  if (controlBullet) controlBullet->Destroy();
  // Cleared so that later calls to Pause, Resume or ChangeGameSpeed find no view and do nothing.
  controlBullet = nullptr;
}

}  // namespace field
