#pragma once

#include "field/combat/bullets/field_bullet_controller.h"

namespace field {

/// Lobs a bullet in an arc. It passes over everything, and hurts only through the damage floor that it leaves.
class FieldProjectileController final : public FieldBulletController {
 public:
  /// An arc is as high as it is long, up to this height above the launch.
  static constexpr float ProjectileMaxHeight = 6;
  static constexpr float ProjectileInitHeight = InitHeight;

  void Fire() override;
  void OnUpdate(float delta) override;
  bool IsSingleHitAttack() const override { return false; }
  bool IsAttacking() const override { return false; }

  /// Only the floor's limits are in its way.
  Collision AdjustPositionAndGetNearestHitObject(const BulletLimits& limits, const AttackAreaList&) override;
  Collision AdjustPositionAndGetNearestHitObjectInBoss(const BulletLimits& limits,
                                                       const AttackAreaList& handlingAreas) override {
    return AdjustPositionAndGetNearestHitObject(limits, handlingAreas);
  }

  float CalculateHeight(float elapsedTime) const;

 private:
  void FireAdditionalHit() override;
  void LandAt(Vector3 point);

  float arriveElapedTime = 0;
  float initialVelocityY = 0;
  float projectileGravity = 9.8f;
};

}  // namespace field
