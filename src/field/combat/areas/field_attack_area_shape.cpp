/*
 * Builds and tests the flat shapes that stand for hits and floor warnings. The GetAttackArea
 * functions make a new shape and pass it to the matching Setup function, which stores placement
 * through Place and then the sizes. A master hit first has its offsets turned into a centre,
 * unless the caller gives the centre itself. IsInArea is the exact test, while Reach gives a
 * distance beyond which that test cannot succeed.
 */
#include "field/combat/areas/field_attack_area_shape.h"

#include <limits>

#include <fmt/format.h>

#include "data/master/rows/hits.h"

namespace field {
namespace {

using ShapeType = FieldAttackAreaShapeType;

// A quarter turn to the right that keeps length and height: forward (0, 0, 1) gives (1, 0, 0), and
// (1, 0, 0) gives (0, 0, -1).
Vector3 RightOf(Vector3 direction) { return {direction.z, direction.y, -direction.x}; }

// Any hit shape other than a pie or a rectangle is treated as a circle.
ShapeType ShapeTypeOf(const MasterHit& hit) {
  if (hit.shapeType == MasterHitShape::Pie) return ShapeType::Pie;
  return hit.shapeType == MasterHitShape::Rectangle ? ShapeType::Rectangle : ShapeType::Circle;
}

}  // namespace

FieldAttackAreaShape::Ptr FieldAttackAreaShape::Create(ShapeType type) {
  switch (type) {
    case ShapeType::Circle: return std::make_shared<FieldAttackAreaCircle>();
    case ShapeType::Pie: return std::make_shared<FieldAttackAreaPie>();
    case ShapeType::Rectangle: return std::make_shared<FieldAttackAreaRectangle>();
  }
  return nullptr;
}

// The offsets scale with the length of `dir`, so they are true distances only for a unit vector.
// From the origin with offsets 3 and 1, (0, 0, 1) gives (1, 0, 3), but (0, 0, 2) gives (2, 0, 6).
Vector3 FieldAttackAreaShape::GetCenterPosition(float forwardOffset, float sideOffset, Vector3 pos, Vector3 dir) {
  return pos + dir * forwardOffset + RightOf(dir) * sideOffset;
}

Vector3 FieldAttackAreaShape::GetCenterPosition(const MasterHit& hit, Vector3 pos, Vector3 dir) {
  return GetCenterPosition(hit.ForwardOffset(), hit.SideOffset(), pos, dir);
}

FieldAttackAreaShape::Ptr FieldAttackAreaShape::GetAttackAreaShape(const MasterHit& hit, Vector3 pos, Vector3 dir,
                                                                   bool isEnemyArea, bool hiddenOutsideWall) {
  return GetAttackAreaShapeByCenterPosition(hit, GetCenterPosition(hit, pos, dir), dir, isEnemyArea, hiddenOutsideWall);
}

FieldAttackAreaShape::Ptr FieldAttackAreaShape::GetAttackAreaShapeByCenterPosition(const MasterHit& hit, Vector3 center,
                                                                                   Vector3 dir, bool isEnemyArea,
                                                                                   bool hiddenOutsideWall) {
  Ptr shape;
  SetupAttackAreaShapeByCenterPosition(shape, hit, center, dir, isEnemyArea, hiddenOutsideWall);
  return shape;
}

std::shared_ptr<FieldAttackAreaCircle> FieldAttackAreaShape::GetAttackAreaCircle(float radius, Vector3 center,
                                                                                 Vector3 dir, bool isEnemyArea,
                                                                                 bool hiddenOutsideWall) {
  auto circle = std::make_shared<FieldAttackAreaCircle>();
  SetupAttackAreaCircle(*circle, radius, center, dir, isEnemyArea, hiddenOutsideWall);
  return circle;
}

std::shared_ptr<FieldAttackAreaPie> FieldAttackAreaShape::GetAttackAreaPie(float radius, float angle, Vector3 center,
                                                                           Vector3 dir, bool isEnemyArea,
                                                                           bool hiddenOutsideWall) {
  auto pie = std::make_shared<FieldAttackAreaPie>();
  SetupAttackAreaPie(*pie, radius, angle, center, dir, isEnemyArea, hiddenOutsideWall);
  return pie;
}

std::shared_ptr<FieldAttackAreaRectangle> FieldAttackAreaShape::GetAttackAreaRectangle(float halfLength,
                                                                                       float halfWidth, Vector3 center,
                                                                                       Vector3 dir, bool isEnemyArea,
                                                                                       bool hiddenOutsideWall) {
  auto rectangle = std::make_shared<FieldAttackAreaRectangle>();
  SetupAttackAreaRectangle(*rectangle, halfLength, halfWidth, center, dir, isEnemyArea, hiddenOutsideWall);
  return rectangle;
}

void FieldAttackAreaShape::SetupAttackAreaShape(Ptr& shape, const MasterHit& hit, Vector3 pos, Vector3 dir,
                                                bool isEnemyArea, bool hiddenOutsideWall) {
  SetupAttackAreaShapeByCenterPosition(shape, hit, GetCenterPosition(hit, pos, dir), dir, isEnemyArea,
                                       hiddenOutsideWall);
}

void FieldAttackAreaShape::SetupAttackAreaShapeByCenterPosition(Ptr& shape, const MasterHit& hit, Vector3 center,
                                                                Vector3 dir, bool isEnemyArea, bool hiddenOutsideWall) {
  const ShapeType type = ShapeTypeOf(hit);
  // A shape of the right kind is rewritten in place, so everyone who shares it sees the change.
  // Otherwise the caller's pointer moves to a new object and other holders keep the old one.
  // ShapeTypeOf yields one of the three known kinds, so Create does not return null here.
  if (!shape || shape->Type() != type) shape = Create(type);
  switch (type) {
    case ShapeType::Circle:
      return SetupAttackAreaCircle(static_cast<FieldAttackAreaCircle&>(*shape), hit.Radius(), center, dir, isEnemyArea,
                                   hiddenOutsideWall);
    case ShapeType::Pie:
      return SetupAttackAreaPie(static_cast<FieldAttackAreaPie&>(*shape), hit.Radius(), static_cast<float>(hit.angle),
                                center, dir, isEnemyArea, hiddenOutsideWall);
    case ShapeType::Rectangle:
      return SetupAttackAreaRectangle(static_cast<FieldAttackAreaRectangle&>(*shape), hit.HalfLength(), hit.HalfWidth(),
                                      center, dir, isEnemyArea, hiddenOutsideWall);
  }
}

void FieldAttackAreaShape::SetupAttackAreaCircle(FieldAttackAreaCircle& shape, float radius, Vector3 center,
                                                 Vector3 dir, bool isEnemyArea, bool hiddenOutsideWall) {
  shape.Place(center, dir, isEnemyArea, hiddenOutsideWall);
  shape.SetRadius(radius);
}

void FieldAttackAreaShape::SetupAttackAreaPie(FieldAttackAreaPie& shape, float radius, float angle, Vector3 center,
                                              Vector3 dir, bool isEnemyArea, bool hiddenOutsideWall) {
  shape.Place(center, dir, isEnemyArea, hiddenOutsideWall);
  shape.SetRadius(radius);
  // Taken in degrees but stored in radians: 90 becomes about 1.571.
  shape.SetDegreeAngle(angle);
}

void FieldAttackAreaShape::SetupAttackAreaRectangle(FieldAttackAreaRectangle& shape, float halfLength, float halfWidth,
                                                    Vector3 center, Vector3 dir, bool isEnemyArea,
                                                    bool hiddenOutsideWall) {
  shape.Place(center, dir, isEnemyArea, hiddenOutsideWall);
  shape.SetHalfLength(halfLength);
  // Both lengths start equal, so reusing a rectangle also forgets an earlier stretch.
  shape.SetOriginHalfLength(halfLength);
  shape.SetHalfWidth(halfWidth);
}

// Overwrites all the state the shapes share except the type, so a reused shape keeps no placement
// or flags from its previous hit.
void FieldAttackAreaShape::Place(Vector3 newCenter, Vector3 dir, bool isEnemyArea, bool hiddenOutsideWall) {
  SetPosition(newCenter);
  SetDirection(dir);
  isEnemyAttackArea = isEnemyArea;
  hiddenIfOutsideWall = hiddenOutsideWall;
}

// Height is ignored and the rim counts as inside: with radius 3 and size 0.5, a distance of
// exactly 3.5 still touches.
bool FieldAttackAreaCircle::IsInArea(Vector3 position, float size) const {
  return Distance(position.XZ(), center.XZ()) <= radius + size;
}

// The absolute values keep this at or above radius + size even when one of them is negative.
float FieldAttackAreaCircle::Reach(float size) const { return std::abs(radius) + std::abs(size); }

std::string FieldAttackAreaCircle::ToString() const {
  return fmt::format("type=Circle, center={}, {}, radius={}", center.x, center.z, radius);
}

bool FieldAttackAreaPie::IsInArea(Vector3 position, float size) const {
  const Vector2 offset = position.XZ() - center.XZ();
  if (offset.Length() > radius + size) return false;
  // The slack keeps rounding from cutting a sliver out of a full circle's back.
  constexpr float Slack = 1e-6f;
  // Compares cosines instead of angles, which needs a direction of unit length. For a 90 degree
  // pie the limit is cos 45, about 0.707: a target 40 degrees off gives 0.766 and is inside, one
  // 50 degrees off gives 0.643 and is outside.
  return Dot(offset.Normalized(), direction.XZ()) >= std::cos(HalfRadianAngle()) - Slack;
}

float FieldAttackAreaPie::Reach(float size) const { return std::abs(radius) + std::abs(size); }

std::string FieldAttackAreaPie::ToString() const {
  // The angle is printed in radians, unlike the degrees that the Setup function takes.
  return fmt::format("type=Pie, center={}, {}, radius={}, angle={}, direction={}, {}", center.x, center.z, radius,
                     radianAngle, direction.x, direction.z);
}

bool FieldAttackAreaRectangle::IsInArea(Vector3 position, float size) const {
  if (IsZeroDirection()) return true;
  const Vector3 axis = Axis();
  const Vector3 offset = position - center;
  // Absolute values fold the four quadrants into one, so a single corner stands for all. The axis
  // is flat, so height does not enter either distance.
  const float across = std::abs(Dot(offset, RightOf(axis)));
  const float along = std::abs(Dot(offset, axis));
  // Tested before `size` comes in, so a negative size cannot shrink the rectangle itself.
  if (across <= halfWidth && along <= halfLength) return true;
  if (across > halfWidth + size || along > halfLength + size) return false;
  // Past one side only, the margin just checked is enough. What remains lies diagonally off a
  // corner.
  if (along <= halfLength || across <= halfWidth) return true;
  // Off a corner, and only there, the height counts too.
  return Vector3{across - halfWidth, offset.y, along - halfLength}.Length() <= size;
}

float FieldAttackAreaRectangle::Reach(float size) const {
  // A tilted axis would let height count across the floor.
  if (IsZeroDirection() || direction.y != 0) return std::numeric_limits<float>::infinity();
  // The sum of both sides is at least the diagonal, so the bound is loose but not too small: half
  // sides 1 and 2 with size 0.5 give 4, while the farthest touching point is about 2.74 away.
  return std::abs(halfWidth) + std::abs(halfLength) + 2 * std::abs(size);
}

std::string FieldAttackAreaRectangle::ToString() const {
  return fmt::format("type=Rectangle, center={},{}, half_extend={},{}, direction={},{}", center.x, center.z, halfLength,
                     halfWidth, direction.x, direction.z);
}

// The fallback keeps the corners defined for a rectangle without a direction. IsInArea returns
// before it would need one.
Vector3 FieldAttackAreaRectangle::Axis() const {
  const float length = direction.Length();
  return length > 0 ? direction / length : Vector3::Forward;
}

Vector3 FieldAttackAreaRectangle::Corner(float across, float along) const {
  // The forward offset comes first there, hence the swapped order. The unit axis makes both
  // offsets true distances.
  return GetCenterPosition(along, across, center, Axis());
}

}  // namespace field
