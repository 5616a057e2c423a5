/*
 * Builds the shapes that warn of an attack and hands them out while the window is open. Init
 * stores the positions, aims and sets the window; Play then builds the shapes from what Init
 * stored, so it has to come second. A sign that follows its target aims and builds again on each
 * collection, while others hand out the same shapes. Each angle of the row gives one circle, pie
 * or rectangle, or for a ray a chain of rectangles that turns at walls and obstacles.
 */
#include "field/combat/actions/field_action_sign.h"

#include "data/master/master_loader.h"
#include "data/master/rows/game_parameter.h"
#include "data/rules/characters/field_character_data.h"
#include "engine/physics/physics.h"
#include "field/combat/actions/attack_directions.h"
#include "field/combat/areas/field_attack_area_shape.h"
#include "field/combat/characters/field_character_controller.h"
#include "field/run/field_floor_parameter.h"
#include "frame/utility/math_utility.h"

namespace field {
namespace {

constexpr std::string_view ObstacleTag = "FieldObstacle";
constexpr float RayHeight = 0.5f;
constexpr float GuideLength = 1000;

/// The part of a direction that a bounce turns round.
enum class Flip { X, Z };

/// One straight stretch of a ray.
struct Band {
  Vector3 start, end;
  Flip flip;
  /// What stopped it, unless a wall did.
  Ref<Collider> obstacle;

  float Length() const { return Distance(start, end); }
};

// The first side found crossed ends the band, in the order top, bottom, left, right. Top and
// bottom turn the z part of a direction, left and right the x part.
std::optional<Band> BandToWall(const FieldFloorParameter& floor, Vector3 start, Vector3 far) {
  if (floor.IsCrossTopSide(start, far)) return Band{start, floor.GetTopSideCrossPoint(start, far), Flip::Z, {}};
  if (floor.IsCrossBottomSide(start, far)) return Band{start, floor.GetBottomSideCrossPoint(start, far), Flip::Z, {}};
  if (floor.IsCrossLeftSide(start, far)) return Band{start, floor.GetLeftSideCrossPoint(start, far), Flip::X, {}};
  if (floor.IsCrossRightSide(start, far)) return Band{start, floor.GetRightSideCrossPoint(start, far), Flip::X, {}};
  return std::nullopt;
}

/// Ends the band at the first obstacle that either of its edges runs into.
void StopAtObstacle(Band& band, Vector3 forward, float halfWidth, const Node* ignored) {
  // Both edges are cast over the full way to the wall, even after the first edge has shortened the
  // band.
  const float reach = band.Length();
  const Vector3 toRightEdge = Turned(forward, 90) * halfWidth;
  for (const Vector3 edge : {band.start + toRightEdge, band.start - toRightEdge}) {
    for (const RaycastHit& hit : Physics::RaycastAll(edge, forward, reach)) {
      const Node& node = hit.collider->GetNode();
      // The band starts on the surface of the obstacle that ended the one before, which would stop
      // it again at once if it were not ignored.
      if (&node == ignored || node.Tag() != ObstacleTag) continue;
      // The length is read afresh for each hit, so a hit of the second edge counts only if it is
      // nearer than what the first edge found.
      if (Distance(band.start, hit.point) >= band.Length()) break;
      band.end = hit.point;
      band.obstacle = hit.collider;
    }
  }
}

/// None when the line passes the box by. Obstacles stand square to the floor.
std::optional<Flip> FlipAtBox(const BoxCollider& box, Vector3 start, Vector3 far) {
  const Node& node = box.GetNode();
  Vector3 half = box.Size() * node.WorldScale() / 2;
  // The crossing test works along the axes of the floor. A box with half sizes 2 and 1 that is
  // turned by 90 degrees covers 1 along x and 2 along z, hence the swap.
  if (std::abs(node.Forward().x) > std::abs(node.Forward().z)) std::swap(half.x, half.z);
  const auto crosses = [&](float x1, float z1, float x2, float z2) {
    return MathUtility::IsCross(node.Position() + half * Vector3{x1, 0, z1},
                                node.Position() + half * Vector3{x2, 0, z2}, start, far);
  };
  // These two sides run along z, so a bounce off them reverses x; the two below run along x and
  // reverse z.
  if (crosses(-1, 1, -1, -1) || crosses(1, 1, 1, -1)) return Flip::X;
  if (crosses(-1, 1, 1, 1) || crosses(-1, -1, 1, -1)) return Flip::Z;
  return std::nullopt;
}

/// None when it would leave the floor through no side.
std::optional<Band> CastBand(const FieldFloorParameter& floor, Vector3 from, Vector3 forward, float halfWidth,
                             const Node* ignored) {
  // The cast runs level at this height, whatever the height of the point passed in.
  const Vector3 start = from.WithY(RayHeight);
  const Vector3 far = start + forward * GuideLength;
  auto band = BandToWall(floor, start, far);
  if (!band) return std::nullopt;
  StopAtObstacle(*band, forward, halfWidth, ignored);
  // An obstacle that is no box, or a box that the middle line misses because only an edge of the
  // band touched it, keeps the flip of the wall behind it.
  if (const auto box = band->obstacle.As<BoxCollider>()) band->flip = FlipAtBox(*box, start, far).value_or(band->flip);
  return band;
}

}  // namespace

FieldActionSign::FieldActionSign(Ref<FieldCharacterController> owner, RowPtr<MasterActionSign> row)
    : ownerController(owner), masterSignData(std::move(row)) {}

void FieldActionSign::Init(Vector3 targetPos) {
  Aim(ownerController->GetControlCharacterPosition(), targetPos);
  // A higher attack speed shortens both times alike: with a ratio of 2, a delay of 1 and a
  // duration of 0.5 become 0.5 and 0.25.
  const float attackSpeed = ownerController->ControlCharacterData()->AttackSpeedBonusRatio();
  window = {masterSignData->Delay() / attackSpeed, masterSignData->Duration() / attackSpeed};
}

void FieldActionSign::Play(bool needsUpdate) {
  needsUpdatingShapes = needsUpdate;
  GenerateAttackAreaShapes();
}

void FieldActionSign::TryGetAttackAreaShapeDataList(Vector3 newOwnerPos, Vector3 newTargetPos, AttackShapeList& list) {
  // A closed window also skips the aiming and building below, so a following sign catches up with
  // its target only once it is open.
  if (!ExistsHitDecision()) return;
  if (needsUpdatingShapes) {
    Aim(newOwnerPos, newTargetPos);
    GenerateAttackAreaShapes();
  }
  list.insert(list.end(), shapes.begin(), shapes.end());
}

void FieldActionSign::Aim(Vector3 ownerPos, Vector3 targetPos) {
  ownerPosition = ownerPos;
  targetPosition = targetPos;
  targetDirection = AimDirection(*ownerController, ownerPos, targetPos);
}

void FieldActionSign::GenerateAttackAreaShapes() {
  shapes.clear();
  // A row without angles gives one shape straight at the target. Otherwise the angles alone count,
  // so the straight one needs an entry of 0.
  if (masterSignData->angles.empty()) AddShapes(targetDirection);
  for (const int angle : masterSignData->angles) AddShapes(Turned(targetDirection, static_cast<float>(angle)));
}

void FieldActionSign::AddShapes(Vector3 direction) {
  using Shape = FieldAttackAreaShape;
  const MasterActionSign& row = *masterSignData;
  // Neither this origin nor the offsets apply to a ray, which starts at the owner's position.
  const Vector3 origin = row.isOriginTargetPosition ? targetPosition : ownerPosition;
  const Vector3 center = Shape::GetCenterPosition(row.ForwardOffset(), row.SideOffset(), origin, direction);
  const bool isEnemy = ownerController->IsEnemy();
  const bool hidden = row.HiddenIfOutsideWall;
  switch (row.signType) {
    case MasterActionSignType::Circle:
      return shapes.push_back(Shape::GetAttackAreaCircle(row.Radius(), center, direction, isEnemy, hidden));
    case MasterActionSignType::Pie:
      return shapes.push_back(
          Shape::GetAttackAreaPie(row.Radius(), static_cast<float>(row.angle), center, direction, isEnemy, hidden));
    case MasterActionSignType::Rectangle:
      return shapes.push_back(
          Shape::GetAttackAreaRectangle(row.HalfLength(), row.HalfWidth(), center, direction, isEnemy, hidden));
    case MasterActionSignType::Ray: return AddRay(direction);
  }
}

void FieldActionSign::AddRay(Vector3 direction) {
  const MasterActionSign& row = *masterSignData;
  // The parameter counts bands and not bounces: 3 gives the first stretch and up to two more after
  // it.
  const int bandCount = row.boundsWall ? MasterLoader::LoadGameParameter()->CountForWallBounceOfBulletForSign : 1;
  Vector3 start = ownerPosition;
  const Node* lastObstacle = nullptr;
  for (int i = 0; i < bandCount; ++i) {
    const auto band = CastBand(ownerController->FloorParameter(), start, direction, row.HalfWidth(), lastObstacle);
    // The bands that were added before this one stay in the list.
    if (!band) return;
    // Bands are cast above the floor, so the middle is brought back down to it for the shape.
    const Vector3 center = ((band->start + band->end) / 2).WithY(0);
    shapes.push_back(FieldAttackAreaShape::GetAttackAreaRectangle(
        band->Length() / 2, row.HalfWidth(), center, direction, ownerController->IsEnemy(), row.HiddenIfOutsideWall));
    // The next band starts where this one ended, with one part of the direction reversed: (0.6, 0,
    // 0.8) goes on as (-0.6, 0, 0.8) after a flip of x.
    start = band->end;
    (band->flip == Flip::X ? direction.x : direction.z) *= -1;
    // After a wall nothing is ignored, so an obstacle that was hit earlier can stop the ray again.
    lastObstacle = band->obstacle ? &band->obstacle->GetNode() : nullptr;
  }
}

}  // namespace field
