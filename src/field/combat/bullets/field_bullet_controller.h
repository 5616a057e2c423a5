#pragma once

#include <optional>

#include "field/combat/bullets/bullet_limits.h"
#include "field/combat/bullets/field_bullet_control_paramter.h"

namespace engine {
class BoxCollider;
class Collider;
}  // namespace engine

namespace field {

class FieldActionHit;
class FieldAttackAreaRectangle;
class FieldBullet;

enum class FieldBulletType { Bullet = 0, Projectile = 1 };

/// Flies one straight bullet, from the shot until its view is handed back. The bullet manager owns it.
class FieldBulletController : public Tracked {
 public:
  using FinishedFunc = Action<FieldBullet&, const FieldBulletControlParamter&>;

  /// What one collision step found.
  struct Collision {
    /// The character or obstacle that it struck.
    Ref<Node> hitObject;
    /// It has been sent back, and is now on the reflector's side.
    bool isReflection = false;
  };

  /// The height at which every bullet starts.
  static constexpr float InitHeight = 0.5f;

  static std::unique_ptr<FieldBulletController> Create(FieldBulletType type);

  void Init(Ref<FieldBullet> bullet, const FieldBulletControlParamter& param, FinishedFunc onFinished,
            SpawnDamageFloorFunc spawnDamageFloor);
  virtual void Fire();
  virtual void OnUpdate(float delta);
  /// Ends the flight at once, without a hit and without a damage floor.
  void Annihilate();
  void ChangeGameSpeed(float gameSpeed);
  void Pause();
  void Resume();
  void Destroy();

  Ref<FieldBullet> ControlBullet() const { return controlBullet; }
  const FieldBulletControlParamter& ControlParamter() const { return *controlParamter; }
  bool IsComplete() const { return isComplete; }

  /// Turns it against its owner's side, or back again.
  void Betray() { isBetrayed = !isBetrayed; }
  bool IsAllysAttack() const { return (controlParamter->partyCategory == FieldPartyCategory::Ally) != isBetrayed; }
  bool IsEnemiesAttack() const { return (controlParamter->partyCategory == FieldPartyCategory::Enemy) != isBetrayed; }

  /// Whether it stops at the first character. One that does not hits through its area.
  virtual bool IsSingleHitAttack() const { return !controlParamter->penetrate; }
  virtual bool IsAttacking() const { return IsFlying(); }
  /// The ground that it has covered in this frame; null unless it is attacking.
  std::shared_ptr<FieldAttackArea> TryGetAttackArea();
  FieldActionHit GetActionHitData() const;

  // Collisions (field_bullet_collision.cpp). `handlingAreas` are the other side's.
  virtual Collision AdjustPositionAndGetNearestHitObject(const BulletLimits& limits,
                                                         const AttackAreaList& handlingAreas);
  /// For an enemy's bullet on the floor of a character boss, where only the party and the limits are in its way.
  virtual Collision AdjustPositionAndGetNearestHitObjectInBoss(const BulletLimits& limits,
                                                               const AttackAreaList& handlingAreas);

 protected:
  bool IsFlying() const { return isFire && !isHit; }
  bool IsHoming() const;
  const MasterActionRanged& Row() const { return *controlParamter->masterActionData; }
  Node& View() const;

  /// The flat unit vector in which the order sends it.
  Vector3 FiringHeading() const;
  /// Places the view, and starts the flight and the homing.
  void Launch(Vector3 from);
  void UpdateHoming(float delta);
  /// Turns it back from that side, and faces the new heading.
  void Mirror(BoundDiraction side);
  /// Counts the wait after the flight down, and finishes at its end. Answers whether there was one.
  bool UpdateHitDelay(float delta);
  /// Marks it hit, and finishes it now or after its row's delay.
  void EndFlight();
  virtual void FireAdditionalHit();
  void SpawnDamageFloor() const;
  /// Hands the view back.
  void Complete();

  Ref<FieldBullet> controlBullet;
  std::optional<FieldBulletControlParamter> controlParamter;
  bool isFire = false;
  /// The flight is over; only the wait after it remains.
  bool isHit = false;
  float speed = 0;
  Vector3 direction;
  /// The heading, which the view faces.
  Vector3 directionIgnoreV;
  /// The view's place before and after this frame's movement.
  Vector3 prevPos;
  Vector3 currentPos;
  float homingRemainTime = 0;

 private:
  static constexpr int MaxColliders = 20;

  /// Where the bullet's way crosses an obstacle's outline.
  struct NearestObstacleInfo {
    Ref<Node> obstacle;
    /// Squared, from `prevPos`.
    float distance = 0;
    Vector3 crossPoint;
    BoundDiraction boundSide = BoundDiraction::None;
  };

  /// The sides that it last bounced off, one per axis, lest it bounce off them again.
  struct SideMemory {
    BoundDiraction lr = BoundDiraction::None;
    BoundDiraction ud = BoundDiraction::None;

    bool operator==(const SideMemory&) const = default;
  };

  struct Surroundings;

  void Fly(float delta);
  void Adhere(const FieldCharacter& character);
  const FieldAttackAreaRectangle& GetAttackAreaShape();
  FieldCharacterStatusCondition StatusConditions() const;

  Surroundings LookAround(const FieldAttackAreaRectangle& area) const;
  std::optional<NearestObstacleInfo> FindCrossing(const BoxCollider& box, float halfLength) const;
  /// The living character of the other side that owns this collider, if any.
  Ref<FieldCharacter> TargetOf(const Collider& collider) const;
  /// Lets the nearest area within that squared distance annihilate or reflect it; none when there is no such area.
  std::optional<Collision> MeetHandlingAreas(const AttackAreaList& handlingAreas, float sqrDistance);
  void Reflect(const FieldAttackArea& area);
  Collision StopAt(Ref<Node> object);

  bool CanBounceOffWall() const { return controlParamter->bounceWall && remainBounceWallCount > 0; }
  bool BounceOffCharacter(FieldCharacter& struck);
  Ref<FieldCharacter> FindNextTarget(const FieldCharacter& struck) const;
  bool BounceOffObstacle(const Surroundings& found, const BulletLimits& limits, float halfLength);
  /// Whether the floor's limit on that side is in the way before the obstacle is.
  bool IsLimitFirst(const NearestObstacleInfo& obstacle, const BulletLimits& limits, BoundDiraction side,
                    BoundDiraction lastSide) const;
  void ForgetObstacles();
  void CheckHitWall(const BulletLimits& limits, float offsetSize);
  /// A homing bullet starts a little way off, so that it is not turned straight back into the wall.
  void PlaceAfterBounce(Vector3 crossPoint, float offsetSize);

  FinishedFunc onBulletControlFinished;
  SpawnDamageFloorFunc spawnDamageFloorFunc;
  bool isComplete = false;
  /// The view has finished stopping.
  bool isPlayFinishedCallback = false;
  bool isEnemiesBullet = false;
  bool isBetrayed = false;

  int uniqueHitId = 0;
  RowPtr<MasterHit> hitMaster;
  float maxSpeed = 0;
  float existRemainTime = 0;
  Ref<FieldCharacter> homingTargetObject;

  Ref<Node> hittingSceneObject;
  float additionalHittingDelay = 0;
  /// The view's own parent, while it is stuck to a character.
  Ref<Node> prevParentObject;

  int remainBounceWallCount = 0;
  int remainBounceCharacterCount = 0;
  /// The count of character bounces for which the hit id was last renewed.
  int renewedAtBounceCount = 0;
  SideMemory prevBounceObstacleSide;
  SideMemory prevBounceWallSide;
  Ref<Node> prevObstacleLR;
  Ref<Node> prevObstacleUD;
  Ref<FieldCharacter> prevBounceCharacter;

  // Made once, and refreshed every frame.
  std::shared_ptr<FieldAttackAreaRectangle> currentAreaShape;
  std::shared_ptr<FieldAttackArea> currentArea;
};

}  // namespace field
