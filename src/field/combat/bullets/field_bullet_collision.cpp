// What a straight bullet runs into: characters, obstacles, the floor's limits and attacks that handle bullets.

#include <array>
#include <limits>
#include <ranges>

#include "data/master/rows/actions.h"
#include "data/master/rows/game_parameter.h"
#include "engine/physics/physics.h"
#include "field/combat/actions/field_character_action_director.h"
#include "field/combat/areas/field_attack_area.h"
#include "field/combat/areas/field_attack_area_shape.h"
#include "field/combat/bullets/field_bullet_controller.h"
#include "field/combat/characters/field_character_controller.h"
#include "field/run/rosters/field_party_manager.h"

namespace field {
namespace {

using enum BoundDiraction;
using MathUtility::GetSqrDistance;

constexpr std::string_view ObstacleTag = "FieldObstacle";
constexpr std::string_view CharacterModelTag = "CharacterModel";
constexpr std::string_view PlayerTag = "Player", AllyTag = "Ally", EnemyTag = "Enemy";

constexpr float Unreached = std::numeric_limits<float>::max();
constexpr float QueryHalfHeight = 0.5f;

/// Half of what an obstacle covers along x and z. It counts as turned by whole quarters.
Vector2 HalfFootprint(const BoxCollider& box) {
  const Vector2 half = (box.GetNode().WorldScale() * box.Size()).XZ() / 2;
  const Vector3 forward = box.GetNode().Forward();
  // A box that faces along x is turned by a quarter, so its halves trade places: {2, 1} becomes
  // {1, 2}.
  return std::abs(forward.x) > std::abs(forward.z) ? Vector2{half.y, half.x} : half;
}

}  // namespace

/// The nearest of what lies in a bullet's way.
struct FieldBulletController::Surroundings {
  // Distances are squared, and on a tie the earlier object stays. When an obstacle beats a
  // character, the null `asCharacter` empties `character`, which is how the caller knows that an
  // obstacle was struck.
  void Consider(Node& object, float sqrDistance, Ref<FieldCharacter> asCharacter = nullptr) {
    if (sqrDistance >= distance) return;
    candidate = object;
    character = asCharacter;
    distance = sqrDistance;
  }

  // A crossing competes twice, once overall and once within its own axis, so a bullet in an inner
  // corner keeps one face to bounce off for x and one for z.
  void ConsiderBounce(const NearestObstacleInfo& crossing) {
    for (auto* record : {&obstacle, IsLeftOrRight(crossing.boundSide) ? &obstacleLR : &obstacleUD}) {
      if (!*record || crossing.distance < (*record)->distance) *record = crossing;
    }
  }

  /// What it strikes: a character, or an obstacle that it cannot bounce off.
  Ref<Node> candidate;
  Ref<FieldCharacter> character;
  float distance = Unreached;
  /// What it can bounce off: on any side, on a left or right one, and on a top or bottom one.
  std::optional<NearestObstacleInfo> obstacle, obstacleLR, obstacleUD;
};

// Settles one frame's contacts in a fixed order: handling areas, the struck character or solid
// obstacle, a bounce off an obstacle, and last the floor's limits. A step that ends or turns the
// bullet returns at once, so the later ones run only if it flies on.
FieldBulletController::Collision FieldBulletController::AdjustPositionAndGetNearestHitObject(
    const BulletLimits& limits, const AttackAreaList& handlingAreas) {
  if (!IsFlying()) return {};
  const FieldAttackAreaRectangle& area = GetAttackAreaShape();
  const Surroundings found = LookAround(area);

  if (const auto handled = MeetHandlingAreas(handlingAreas, found.distance)) {
    // The bullet now belongs to the reflector and must not steer back to its former target.
    if (handled->isReflection) homingRemainTime = 0;
    return *handled;
  }

  if (found.character) {
    // The bounce is tried first, so a bullet with both flags turns to its next target and pierces
    // only when it finds none.
    if (controlParamter->bounceCharacter && BounceOffCharacter(*found.character)) return {found.candidate};
    if (!controlParamter->penetrate) return StopAt(found.candidate);
  } else if (found.candidate) {
    ForgetObstacles();
    prevBounceWallSide = {};
    return StopAt(found.candidate);
  }

  if (found.obstacle && BounceOffObstacle(found, limits, area.HalfLength())) return {found.obstacle->obstacle};
  // With no obstacle bounce in this frame the last one is forgotten, so the same obstacle can turn
  // the bullet again later.
  ForgetObstacles();
  CheckHitWall(limits, area.HalfLength());
  return {};
}

// Tests the two party members directly against the area, without a physics query. Obstacles and
// bounces off characters play no part here.
FieldBulletController::Collision FieldBulletController::AdjustPositionAndGetNearestHitObjectInBoss(
    const BulletLimits& limits, const AttackAreaList& handlingAreas) {
  if (!IsFlying()) return {};
  const FieldAttackAreaRectangle& area = GetAttackAreaShape();

  // The ally comes first, and so takes the hit when both are equally near.
  Surroundings found;
  const auto party = FieldPartyManager::Instance();
  for (const auto& member : std::array<Ref<FieldCharacter>, 2>{party->AllyCharacter(), party->PlayerCharacter()}) {
    if (!member || member->IsDead() || !area.IsInArea(member->Position(), member->GetHitCollisionSize())) continue;
    found.Consider(member->GetNode(), GetSqrDistance(currentPos, member->Position()));
  }

  if (const auto handled = MeetHandlingAreas(handlingAreas, found.distance)) return *handled;
  if (found.candidate && !controlParamter->penetrate) return StopAt(found.candidate);
  CheckHitWall(limits, area.HalfLength());
  return {};
}

FieldBulletController::Surroundings FieldBulletController::LookAround(const FieldAttackAreaRectangle& area) const {
  const Vector3 position = View().Position();
  // The box is centred between the last two positions and reaches past both. With an origin half
  // length of 0.5 and 2 travelled, it spans 2.5 to either side of the middle, which is 1.5 beyond
  // each position.
  const Vector3 halfExtents{area.HalfWidth(), QueryHalfHeight, area.OriginHalfLength() + Distance(prevPos, position)};
  std::array<Ref<Collider>, MaxColliders> colliders;
  const int count = Physics::OverlapBoxNonAlloc((position + prevPos) / 2, halfExtents, colliders,
                                                Quaternion::LookRotation(directionIgnoreV));

  Surroundings found;
  for (const Ref<Collider>& collider : std::span(colliders).first(count)) {
    if (collider->GetNode().Tag() != ObstacleTag) {
      const Ref<FieldCharacter> character = TargetOf(*collider);
      // The character it last bounced off is passed over, or the bullet could strike them again
      // before it gets clear.
      if (!character || character == prevBounceCharacter) continue;
      found.Consider(character->GetNode(), GetSqrDistance(prevPos, character->Position()), character);
      continue;
    }

    const Ref<BoxCollider> box = collider.As<BoxCollider>();
    if (controlParamter->penetrateObstacle || !box) continue;
    const auto crossing = FindCrossing(*box, area.HalfLength());
    if (!crossing) continue;
    if (!CanBounceOffWall()) {
      // It cannot bounce, so the obstacle competes with the characters for the nearest hit.
      found.Consider(*crossing->obstacle, crossing->distance);
    } else if (crossing->boundSide != prevBounceObstacleSide.lr && crossing->boundSide != prevBounceObstacleSide.ud) {
      // The test above leaves out the sides that turned the bullet last, since it may still be
      // close to them and would be turned back.
      found.ConsiderBounce(*crossing);
    }
  }
  return found;
}

std::optional<FieldBulletController::NearestObstacleInfo> FieldBulletController::FindCrossing(const BoxCollider& box,
                                                                                              float halfLength) const {
  const Vector3 center = box.GetNode().Position();
  const Vector2 half = HalfFootprint(box);
  const Vector3 upLeft = center + Vector3{-half.x, 0, half.y}, upRight = center + Vector3{half.x, 0, half.y};
  const Vector3 downLeft = center + Vector3{-half.x, 0, -half.y}, downRight = center + Vector3{half.x, 0, -half.y};
  const struct {
    BoundDiraction side;
    Vector3 from, to;
  } edges[] = {
      {Left, upLeft, downLeft}, {Right, downRight, upRight}, {Top, upRight, upLeft}, {Bottom, downLeft, downRight}};

  // The path is drawn out past the current position, so that a face is met before the bullet's
  // centre gets there. With halves {2, 1} and a half length of 0.5 it reaches 2.5 further.
  const Vector3 probeEnd = currentPos + directionIgnoreV * (halfLength + std::max(half.x, half.y));
  std::optional<NearestObstacleInfo> nearest;
  for (const auto& edge : edges) {
    const auto point = MathUtility::TryGetCrossPoint(prevPos, probeEnd, edge.from, edge.to);
    if (!point) continue;
    const float distance = GetSqrDistance(prevPos, *point);
    // A path through the box crosses two faces, and the one nearer to the start is where it goes
    // in.
    if (!nearest || distance < nearest->distance) nearest = {box.GetNode(), distance, *point, edge.side};
  }
  return nearest;
}

// Goes from a model's collider to the character on its parent node. The result is null for anyone
// who is not an opponent and for the dead, so callers need no further test.
Ref<FieldCharacter> FieldBulletController::TargetOf(const Collider& collider) const {
  if (collider.GetNode().Tag() != CharacterModelTag) return nullptr;
  const Ref<Node> body = collider.GetNode().Parent();
  if (!body) return nullptr;
  const std::string& tag = body->Tag();
  const bool isOpponent =
      (IsAllysAttack() && tag == EnemyTag) || (IsEnemiesAttack() && (tag == PlayerTag || tag == AllyTag));
  const Ref<FieldCharacter> character = isOpponent ? body->GetComponent<FieldCharacter>() : nullptr;
  return character && !character->IsDead() ? character : nullptr;
}

// Picks an area that the bullet meets no farther away than `sqrDistance`, the squared distance of
// the nearest hit. It reads `currentAreaShape`, so GetAttackAreaShape must have run first, as it
// has in both callers.
std::optional<FieldBulletController::Collision> FieldBulletController::MeetHandlingAreas(
    const AttackAreaList& handlingAreas, float sqrDistance) {
  const FieldAttackArea* chosen = nullptr;
  for (const auto& area : handlingAreas) {
    // Once an annihilating area is chosen, a reflecting one cannot replace it, however near it is.
    if (chosen && chosen->IsBulletAnnihilationAttack() && !area->IsBulletAnnihilationAttack()) continue;
    const auto point =
        FieldAttackAreaRectangle::TryGetNearestPointOfReactangle(prevPos, *currentAreaShape, *area->ShapeData());
    // Equal distances pass, so an area as near as a character deals with the bullet before it can
    // hit.
    if (!point || GetSqrDistance(prevPos, *point) > sqrDistance) continue;
    chosen = area.get();
    sqrDistance = GetSqrDistance(prevPos, *point);
  }
  if (!chosen) return std::nullopt;

  // Ends the flight with no object struck, which leaves nothing to adhere to.
  if (chosen->IsBulletAnnihilationAttack()) return StopAt(nullptr);
  Reflect(*chosen);
  return Collision{.isReflection = true};
}

void FieldBulletController::Reflect(const FieldAttackArea& area) {
  const Ref<FieldCharacterController> reflector = area.GetOwnerController();
  // From here on the bullet's attack area and hit data name the reflector as owner.
  controlParamter->ChangeOwner(reflector);
  isBetrayed = false;
  ForgetObstacles();

  const Vector3 from = area.IsMelee() ? reflector->GetControlCharacterPosition() : area.ShapeData()->GetPosition();
  const Vector3 away = (currentPos - from).WithY(0).Normalized();
  // A bullet exactly on that point goes straight back the way it came. The tilt is dropped as
  // well, so it flies level afterwards.
  direction = directionIgnoreV = away == Vector3::Zero ? -directionIgnoreV.Normalized() : away;
  View().SetForward(directionIgnoreV);
}

// Only marks the hit. The next OnUpdate sees `isHit` and ends the flight, and `object` is what the
// bullet may then adhere to.
FieldBulletController::Collision FieldBulletController::StopAt(Ref<Node> object) {
  hittingSceneObject = object;
  isHit = true;
  return {object};
}

bool FieldBulletController::BounceOffCharacter(FieldCharacter& struck) {
  // A new id on every other bounce lets it go back and forth between two characters. A piercing bullet with nowhere
  // to go comes here in each frame that it spends inside one, and must not hit anew each time.
  if (remainBounceCharacterCount % 2 == 1 &&
      std::exchange(renewedAtBounceCount, remainBounceCharacterCount) != remainBounceCharacterCount) {
    // With 3 bounces left at the start, the id is renewed at 3 and at 1, but not at 2.
    uniqueHitId = FieldCharacterActionDirector::PublishUniqueHitId();
  }

  // With no bounces left or nobody in reach this becomes null, which also gives up the old target.
  homingTargetObject = remainBounceCharacterCount > 0 ? FindNextTarget(struck) : nullptr;
  if (!homingTargetObject) return false;

  View().LookAt(homingTargetObject->Position());
  // Only the heading toward the target is taken over; the bullet's old vertical part is put back
  // in.
  direction = View().Forward().WithY(direction.y).Normalized();
  directionIgnoreV = direction.WithY(0).Normalized();
  View().SetForward(direction);
  prevBounceCharacter = struck;
  homingRemainTime = Row().HomingDuration();
  --remainBounceCharacterCount;
  return true;
}

Ref<FieldCharacter> FieldBulletController::FindNextTarget(const FieldCharacter& struck) const {
  const float radius = controlParamter->masterGameParameter->SearchDistanceForCharacterBounceOfBullet();
  const auto colliders = Physics::OverlapSphere(struck.Position(), radius);
  Surroundings found;
  // Consider keeps the first of equals, so reading backwards lets the last collider win a tie.
  for (const Ref<Collider>& collider : colliders | std::views::reverse) {
    const Ref<FieldCharacter> character = TargetOf(*collider);
    // `homingTargetObject` still holds the old target here, as the caller replaces it only after
    // this returns.
    if (!character || character == &struck || character == homingTargetObject) continue;
    found.Consider(character->GetNode(), GetSqrDistance(prevPos, character->Position()), character);
  }
  return found.character;
}

// Tells whether the floor's limit on `side` is met before the obstacle's face. From (9, 0) to a
// face met at (11, 2), a limit at x = 10 is crossed at (10, 1): the squared distances are 2 and 8,
// so the limit comes first.
bool FieldBulletController::IsLimitFirst(const NearestObstacleInfo& obstacle, const BulletLimits& limits,
                                         BoundDiraction side, BoundDiraction lastSide) const {
  if (side == None) return false;
  const auto point = limits.Crossing(prevPos, obstacle.crossPoint, side);
  return !point || (GetSqrDistance(prevPos, *point) < obstacle.distance && side != lastSide);
}

// Judges the two axes apart, then turns the bullet on one or both. False means that neither had a
// new face to bounce off, and the caller goes on to the floor's limits.
bool FieldBulletController::BounceOffObstacle(const Surroundings& found, const BulletLimits& limits, float halfLength) {
  const auto& lr = found.obstacleLR;
  const auto& ud = found.obstacleUD;

  // An obstacle may reach past the floor's limit, which then is what the bullet meets.
  BoundDiraction bound = None;
  if (lr && IsLimitFirst(*lr, limits, limits.PassedLR(lr->crossPoint), prevBounceWallSide.lr)) {
    bound = prevBounceWallSide.lr = limits.PassedLR(lr->crossPoint);
  }
  if (ud && IsLimitFirst(*ud, limits, limits.PassedUD(ud->crossPoint), prevBounceWallSide.ud)) {
    bound = prevBounceWallSide.ud = limits.PassedUD(ud->crossPoint);
  }

  bool bouncesLR = lr && lr->obstacle != prevObstacleLR;
  // An obstacle's face turns the bullet on this axis only if no limit comes first and the obstacle
  // is not the one remembered from the last bounce.
  if (bound != None || !bouncesLR) {
    prevBounceObstacleSide.lr = None;
  } else {
    prevBounceWallSide.lr = None;
    bound = lr->boundSide;
    bouncesLR = bound != prevBounceObstacleSide.lr;
  }

  const bool isNewUD = ud && ud->obstacle != prevObstacleUD;
  const bool bouncesUD = isNewUD && ud->boundSide != prevBounceObstacleSide.ud;
  (isNewUD ? prevBounceWallSide : prevBounceObstacleSide).ud = None;
  if (!bouncesLR && !bouncesUD) return false;

  if (bouncesLR) prevBounceObstacleSide.lr = lr->boundSide;
  if (bouncesUD) prevBounceObstacleSide.ud = ud->boundSide;
  if (IsLeftOrRight(bound)) Mirror(bound);
  // Top and bottom flip the same axis, so the obstacle's side serves even where the limit came
  // first.
  if (isNewUD) Mirror(ud->boundSide);
  PlaceAfterBounce(found.obstacle->crossPoint, halfLength);
  prevBounceCharacter = nullptr;
  // A corner that flips both axes still costs one bounce.
  --remainBounceWallCount;
  // Kept for the next frame, in which the same obstacle must not turn the bullet again on the same
  // axis.
  prevObstacleLR = lr ? lr->obstacle : nullptr;
  prevObstacleUD = ud ? ud->obstacle : nullptr;
  return true;
}

void FieldBulletController::ForgetObstacles() {
  prevBounceObstacleSide = {};
  prevObstacleLR = prevObstacleUD = nullptr;
}

void FieldBulletController::CheckHitWall(const BulletLimits& limits, float offsetSize) {
  const SideMemory passed{limits.PassedLR(currentPos), limits.PassedUD(currentPos)};
  if (passed == SideMemory{}) {
    prevBounceWallSide = {};
    return;
  }
  // Once it has met a limit, the bullet may strike the character it last bounced off again.
  prevBounceCharacter = nullptr;
  if (!CanBounceOffWall()) {
    isHit = true;
    return;
  }

  const bool isCorner = passed.lr != None && passed.ud != None;
  // The bullet was already turned at this limit and has not got back inside yet. A second flip
  // would send it out again.
  if (!isCorner && passed == prevBounceWallSide) return;
  Mirror(passed.lr);
  Mirror(passed.ud);
  --remainBounceWallCount;

  const BoundDiraction side = passed.lr != None ? passed.lr : passed.ud;
  // A corner has no single line to cross, and a head-on path yields no point. Both are set on the
  // nearest point of the limits instead.
  if (const auto point = isCorner ? std::nullopt : limits.Crossing(prevPos, currentPos, side)) {
    prevBounceWallSide = passed;
    PlaceAfterBounce(*point, offsetSize);
  } else {
    View().SetPosition(limits.Clamp(currentPos));
  }
}

// Flips one axis of both headings and leaves the height alone: {0.6, 0, 0.8} becomes {-0.6, 0,
// 0.8} at a left or right side. None changes nothing, so callers can pass a side unchecked.
void FieldBulletController::Mirror(BoundDiraction side) {
  if (side == None) return;
  const auto axis = IsLeftOrRight(side) ? &Vector3::x : &Vector3::z;
  direction.*axis *= -1;
  directionIgnoreV.*axis *= -1;
  View().SetForward(directionIgnoreV);
}

// Has to come after Mirror, as a homing bullet is set forward along its new heading. Only the view
// moves, and Fly takes its next start from there.
void FieldBulletController::PlaceAfterBounce(Vector3 crossPoint, float offsetSize) {
  View().SetPosition(IsHoming() ? crossPoint + directionIgnoreV * offsetSize : crossPoint);
}

}  // namespace field
