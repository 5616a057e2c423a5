#include "field/combat/bullets/field_projectile_controller.h"

#include "field/combat/bullets/field_bullet.h"

namespace field {
namespace {

constexpr float LowestArc = 0.05f;
/// How far from the limit a homing projectile starts again after a bounce.
constexpr float HomingBounceOffset = 0.01f;

}  // namespace

void FieldProjectileController::Fire() {
  const FieldBulletControlParamter& order = *controlParamter;
  direction = directionIgnoreV = FiringHeading();
  const Vector3 start = order.startPosition.WithY(ProjectileInitHeight);
  const Vector3 landing = order.firstTargetPosition - direction * order.fireDistanceOffset;
  const float distance = Distance(start.XZ(), landing.XZ());
  arriveElapedTime = 0;
  Launch(start);
  if (speed <= 0) return LandAt(start);

  const float height = std::clamp(distance, LowestArc, ProjectileMaxHeight);
  const float riseTime = distance / speed * 0.5f;
  if (riseTime * riseTime < std::numeric_limits<float>::min()) return LandAt(start);
  projectileGravity = 2 * height / (riseTime * riseTime);
  initialVelocityY = riseTime * projectileGravity;
}

float FieldProjectileController::CalculateHeight(float elapsedTime) const {
  return initialVelocityY * elapsedTime + ProjectileInitHeight - projectileGravity * 0.5f * elapsedTime * elapsedTime;
}

void FieldProjectileController::OnUpdate(float delta) {
  // With the flight over, there is only an annihilated projectile's view to hand back.
  if (!isFire) return FieldBulletController::OnUpdate(delta);
  if (UpdateHitDelay(delta)) return;

  arriveElapedTime += delta;
  homingRemainTime -= delta;
  prevPos = currentPos = View().Position();
  if (!isHit) {
    UpdateHoming(delta);
    // A fast arc would otherwise end, and leave its damage floor, well below the ground.
    currentPos = (prevPos + direction * speed * delta).WithY(std::max(CalculateHeight(arriveElapedTime), 0.0f));
    View().SetPosition(currentPos);
  }
  if (isHit || currentPos.y <= 0) EndFlight();
}

void FieldProjectileController::LandAt(Vector3 point) {
  View().SetPosition(point.WithY(0));
  isHit = true;
}

void FieldProjectileController::FireAdditionalHit() {
  controlBullet->StopIMM();
  SpawnDamageFloor();
  Complete();
}

FieldBulletController::Collision FieldProjectileController::AdjustPositionAndGetNearestHitObject(
    const BulletLimits& limits, const AttackAreaList&) {
  using enum BoundDiraction;
  const BoundDiraction lr = limits.PassedLR(currentPos), ud = limits.PassedUD(currentPos);
  if (!IsFlying() || (lr == None && ud == None)) return {};
  if (!controlParamter->bounceWall) {
    LandAt(limits.Clamp(currentPos));
    return {};
  }

  Mirror(lr);
  Mirror(ud);
  const bool isCorner = lr != None && ud != None;
  const auto point =
      isCorner ? std::nullopt : limits.Crossing(prevPos.WithY(0), currentPos.WithY(0), lr != None ? lr : ud);
  if (point) {
    // Unless it homes it lies on the ground for that frame; the next step takes the height of its arc again.
    prevPos = IsHoming() ? (*point + directionIgnoreV * HomingBounceOffset).WithY(currentPos.y) : *point;
  } else {
    prevPos = limits.Clamp(currentPos);
  }
  View().SetPosition(prevPos);
  return {};
}

}  // namespace field
