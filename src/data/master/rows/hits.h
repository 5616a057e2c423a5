#pragma once

#include <array>
#include <optional>

#include "data/master/ids/effect_ids.h"
#include "data/master/rows/master_data_model.h"
#include "engine/core/flags.h"

namespace data {

enum class CameraShakeType { None, Ramdom, Virtical, Horizontal };

enum class MasterDamageFloorStatusCondition {
  None = 0,
  SlipPoison = 1,
  SlipFire = 2,
  SlipFreeze = 4,
  SlipThunder = 8,
  Slow = 16,
  Stun = 32
};
FLAG_OPERATORS(MasterDamageFloorStatusCondition)

/// The base of the rows that can shake the camera.
struct MasterShakeSource : MasterDataModel {
  CameraShakeType ShakeType = CameraShakeType::None;
  int shakeDuration = 0;
  int shakePower = 0;
  bool ShakesOnlyForPlayer = true;

  float ShakeDuration() const { return FromThousandths(shakeDuration); }
  float ShakePower() const { return FromThousandths(shakePower); }

  FIELDS_WITH(MasterDataModel, ShakeType, shakeDuration, shakePower, ShakesOnlyForPlayer)
};

/// The base of strikes, volleys and damage floors, which can also inflict status conditions.
struct MasterAttackSource : MasterShakeSource {
  MasterDamageFloorStatusCondition statusCoditions = MasterDamageFloorStatusCondition::None;
  /// Whether the owner's skills add their conditions.
  bool beRreflectOwnerStatusCoditionSkill = true;
  FIELDS_WITH(MasterShakeSource, statusCoditions, beRreflectOwnerStatusCoditionSkill)
};

enum class MasterHitShape { Circle, Pie, Rectangle };
enum class MasterHitEffectType { None, Type1 };
enum class MasterHitBulletHandling { None, Annihilation, Reflection };
enum class HitSelfHarmType { None, Fixed, RemainingHpRatio, MaxHpRatio, ApplyDamageRatio };

/// The shape of a strike or a bullet, and what touching it does.
struct MasterHit : MasterShakeSource {
  static constexpr std::array masterHitEffectTypeToEffectId = {EffectId::HitType1, EffectId::HitType1};

  /// How long the same hit cannot strike the same character again.
  int sameHitCooldownTime = 1000;
  MasterHitBulletHandling bulletHandling = MasterHitBulletHandling::None;
  MasterHitShape shapeType = MasterHitShape::Circle;
  MasterHitEffectType hitEffectType = MasterHitEffectType::None;
  /// A pie's opening, in degrees.
  int angle = 90;
  int radius = 2000;
  int halfLength = 2000;
  int halfWidth = 500;
  int forwardOffset = 2000;
  int sideOffset = 0;
  /// The share of the attack that it deals.
  int affectRate = 1000;
  int knockbackRate = 1000;
  HitSelfHarmType selfHarmType = HitSelfHarmType::None;
  int selfHarmValue = 0;
  int selfHarmRatio = 1000;
  bool selfHarmStayOne = false;

  float SameHitCooldownTime() const { return FromThousandths(sameHitCooldownTime); }
  float Radius() const { return FromThousandths(radius); }
  float HalfLength() const { return FromThousandths(halfLength); }
  float HalfWidth() const { return FromThousandths(halfWidth); }
  float ForwardOffset() const { return FromThousandths(forwardOffset); }
  float SideOffset() const { return FromThousandths(sideOffset); }
  float AffectRate() const { return FromThousandths(affectRate); }
  float KnockbackRate() const { return FromThousandths(knockbackRate); }
  float SelfHarmRatio() const { return FromThousandths(selfHarmRatio); }

  std::optional<int> TryGetHitEffectMasterEffectId() const {
    if (hitEffectType == MasterHitEffectType::None) return std::nullopt;
    return masterHitEffectTypeToEffectId.at(static_cast<std::size_t>(hitEffectType));
  }

  FIELDS_WITH(MasterShakeSource, sameHitCooldownTime, bulletHandling, shapeType, hitEffectType, angle, radius,
              halfLength, halfWidth, forwardOffset, sideOffset, affectRate, knockbackRate, selfHarmType, selfHarmValue,
              selfHarmRatio, selfHarmStayOne)
};

/// A lingering area that hits repeatedly.
struct MasterDamageFloor : MasterAttackSource {
  bool HiddenIfOutsideWall = true;
  int mainMasterEffectId = 0;
  int forwardOffsetDistance = 0;
  int existTime = 0;
  int hitCount = 1;
  // The six lists have one entry per hit.
  std::vector<int> masterHitIds;
  std::vector<int> hitDelays;
  std::vector<int> hitDurations;
  std::vector<int> hitForwardOffsetDistance;
  std::vector<int> hitAngleOffset;
  std::vector<int> hitMasterEffectIds;
  int shakeDelay = 0;

  float ForwardOffsetDistance() const { return FromThousandths(forwardOffsetDistance); }
  float ExistTime() const { return FromThousandths(existTime); }
  float ShakeDelay() const { return FromThousandths(shakeDelay); }
  static float IntToFloatHitParamter(int value) { return FromThousandths(value); }

  FIELDS_WITH(MasterAttackSource, HiddenIfOutsideWall, mainMasterEffectId, forwardOffsetDistance, existTime, hitCount,
              masterHitIds, hitDelays, hitDurations, hitForwardOffsetDistance, hitAngleOffset, hitMasterEffectIds,
              shakeDelay)
};

}  // namespace data
