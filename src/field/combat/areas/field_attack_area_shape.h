#pragma once

#include <memory>
#include <optional>
#include <string>

#include "frame/vocabulary.h"

namespace data {
struct MasterHit;
}

namespace field {

class FieldAttackAreaCircle;
class FieldAttackAreaPie;
class FieldAttackAreaRectangle;

enum class FieldAttackAreaShapeType { Circle = 0, Pie = 1, Rectangle = 2 };

/// A direction turned about the up axis. A positive angle turns it to the right.
inline Vector3 Turned(Vector3 direction, float degrees) {
  return degrees == 0 ? direction : Quaternion::AngleAxis(degrees, Vector3::Up) * direction;
}

/// Where a hit or a warning lies: a flat shape on the floor, with a centre and a direction. Whoever builds one owns it.
class FieldAttackAreaShape {
 public:
  using Ptr = std::shared_ptr<FieldAttackAreaShape>;

  virtual ~FieldAttackAreaShape() = default;

  /// An empty shape; null for an unknown type.
  static Ptr Create(FieldAttackAreaShapeType type);

  /// `pos` moved along `dir` and to its right.
  static Vector3 GetCenterPosition(float forwardOffset, float sideOffset, Vector3 pos, Vector3 dir);
  static Vector3 GetCenterPosition(const MasterHit& hit, Vector3 pos, Vector3 dir);

  // New shapes. Angles are degrees.
  static Ptr GetAttackAreaShape(const MasterHit& hit, Vector3 pos, Vector3 dir, bool isEnemyArea,
                                bool hiddenOutsideWall);
  static Ptr GetAttackAreaShapeByCenterPosition(const MasterHit& hit, Vector3 center, Vector3 dir, bool isEnemyArea,
                                                bool hiddenOutsideWall);
  static std::shared_ptr<FieldAttackAreaCircle> GetAttackAreaCircle(float radius, Vector3 center, Vector3 dir,
                                                                    bool isEnemyArea, bool hiddenOutsideWall);
  static std::shared_ptr<FieldAttackAreaPie> GetAttackAreaPie(float radius, float angle, Vector3 center, Vector3 dir,
                                                              bool isEnemyArea, bool hiddenOutsideWall);
  static std::shared_ptr<FieldAttackAreaRectangle> GetAttackAreaRectangle(float halfLength, float halfWidth,
                                                                          Vector3 center, Vector3 dir, bool isEnemyArea,
                                                                          bool hiddenOutsideWall);

  // The same, rewriting a shape in place. The first two make one when there is none of the hit's kind.
  static void SetupAttackAreaShape(Ptr& shape, const MasterHit& hit, Vector3 pos, Vector3 dir, bool isEnemyArea,
                                   bool hiddenOutsideWall);
  static void SetupAttackAreaShapeByCenterPosition(Ptr& shape, const MasterHit& hit, Vector3 center, Vector3 dir,
                                                   bool isEnemyArea, bool hiddenOutsideWall);
  static void SetupAttackAreaCircle(FieldAttackAreaCircle& shape, float radius, Vector3 center, Vector3 dir,
                                    bool isEnemyArea, bool hiddenOutsideWall);
  static void SetupAttackAreaPie(FieldAttackAreaPie& shape, float radius, float angle, Vector3 center, Vector3 dir,
                                 bool isEnemyArea, bool hiddenOutsideWall);
  static void SetupAttackAreaRectangle(FieldAttackAreaRectangle& shape, float halfLength, float halfWidth,
                                       Vector3 center, Vector3 dir, bool isEnemyArea, bool hiddenOutsideWall);

  /// Whether a character standing there, with the hit radius `size`, touches it.
  virtual bool IsInArea(Vector3 position, float size) const = 0;
  /// How far across the floor from its centre a character with the hit radius `size` may stand and still touch it;
  /// infinity when it has no such bound.
  virtual float Reach(float size) const = 0;
  virtual std::string ToString() const = 0;

  FieldAttackAreaShapeType Type() const { return type; }

  float CenterX() const { return center.x; }
  float CenterY() const { return center.y; }
  float CenterZ() const { return center.z; }
  Vector3 GetPosition(float offsetY = 0) const { return center.WithY(center.y + offsetY); }
  Vector3 GetPositionOverwriteY(float y) const { return center.WithY(y); }
  Vector2 GetPlanePosition() const { return center.XZ(); }
  void SetPosition(Vector3 pos) { center = pos; }
  static Vector2 WorldPositionToPlanePosition(Vector3 pos) { return pos.XZ(); }

  float DirectionX() const { return direction.x; }
  float DirectionZ() const { return direction.z; }
  Vector3 GetDirection() const { return direction; }
  Vector2 GetPlaneDirection() const { return direction.XZ(); }
  Quaternion GetRotation() const { return Quaternion::LookRotation(direction); }
  bool IsZeroDirection() const { return direction == Vector3::Zero; }
  /// Drops the height, and leaves the length that remains as it is.
  void SetDirection(Vector3 dir) { direction = dir.WithY(0); }

  /// A warning of this shape is not drawn while its centre lies outside the floor.
  bool HiddenIfOutsideWall() const { return hiddenIfOutsideWall; }
  void SetHiddenIfOutsideWall(bool value) { hiddenIfOutsideWall = value; }
  bool IsEnemyAttackArea() const { return isEnemyAttackArea; }
  void SetIsEnemyAttackArea(bool value) { isEnemyAttackArea = value; }

 protected:
  explicit FieldAttackAreaShape(FieldAttackAreaShapeType type) : type(type) {}
  FieldAttackAreaShape(const FieldAttackAreaShape&) = default;
  FieldAttackAreaShape& operator=(const FieldAttackAreaShape&) = default;

  Vector3 center;
  Vector3 direction;

 private:
  void Place(Vector3 newCenter, Vector3 dir, bool isEnemyArea, bool hiddenOutsideWall);

  FieldAttackAreaShapeType type;
  bool hiddenIfOutsideWall = false;
  bool isEnemyAttackArea = false;
};

class FieldAttackAreaCircle final : public FieldAttackAreaShape {
 public:
  FieldAttackAreaCircle() : FieldAttackAreaShape(FieldAttackAreaShapeType::Circle) {}

  bool IsInArea(Vector3 position, float size) const override;
  float Reach(float size) const override;
  std::string ToString() const override;
  /// Where the segment crosses the rim; of two such points the nearer to `originPoint`.
  std::optional<Vector3> TryGetNearestPoint(Vector3 originPoint, Vector3 lineStart, Vector3 lineEnd) const;

  float Radius() const { return radius; }
  void SetRadius(float value) { radius = value; }
  static constexpr float Angle() { return 360; }

 private:
  float radius = 0;
};

/// A sector that opens evenly to both sides of its direction. A hit radius adds to its reach, but not to its opening.
class FieldAttackAreaPie final : public FieldAttackAreaShape {
 public:
  FieldAttackAreaPie() : FieldAttackAreaShape(FieldAttackAreaShapeType::Pie) {}

  bool IsInArea(Vector3 position, float size) const override;
  float Reach(float size) const override;
  std::string ToString() const override;
  /// Where the segment crosses the arc; of two such points the nearer to `originPoint`.
  std::optional<Vector3> TryGetNearestPointInArc(Vector3 originPoint, Vector3 lineStart, Vector3 lineEnd) const;

  float Radius() const { return radius; }
  void SetRadius(float value) { radius = value; }
  float RadianAngle() const { return radianAngle; }
  float HalfRadianAngle() const { return radianAngle / 2; }
  float DegreeAngle() const { return radianAngle * RadiansToDegrees; }
  float HalfDegreeAngle() const { return DegreeAngle() / 2; }
  void SetRadianAngle(float radians) { radianAngle = radians; }
  void SetDegreeAngle(float degrees) { radianAngle = degrees * DegreesToRadians; }
  /// The right and the left end of the arc.
  Vector3 ArcPointA() const { return center + Turned(direction, HalfDegreeAngle()) * radius; }
  Vector3 ArcPointB() const { return center + Turned(direction, -HalfDegreeAngle()) * radius; }

 private:
  float radius = 0;
  float radianAngle = 0;
};

/// Its length runs along its direction. Without a direction it contains everything.
class FieldAttackAreaRectangle final : public FieldAttackAreaShape {
 public:
  FieldAttackAreaRectangle() : FieldAttackAreaShape(FieldAttackAreaShapeType::Rectangle) {}

  /// Of the points at which `targetArea` touches `originArea`, a bullet's path, the nearest to `originPoint`.
  static std::optional<Vector3> TryGetNearestPointOfReactangle(Vector3 originPoint,
                                                               const FieldAttackAreaRectangle& originArea,
                                                               const FieldAttackAreaShape& targetArea);

  bool IsInArea(Vector3 position, float size) const override;
  float Reach(float size) const override;
  std::string ToString() const override;

  float HalfLength() const { return halfLength; }
  void SetHalfLength(float value) { halfLength = value; }
  /// The half length that it was built with, before a bullet stretched it over its path.
  float OriginHalfLength() const { return originHalfLength; }
  void SetOriginHalfLength(float value) { originHalfLength = value; }
  float HalfWidth() const { return halfWidth; }
  void SetHalfWidth(float value) { halfWidth = value; }
  float LargeHalfSide() const { return std::max(halfLength, halfWidth); }

  // The corners: front right, front left, back right, back left.
  Vector3 Edge1() const { return Corner(halfWidth, halfLength); }
  Vector3 Edge2() const { return Corner(-halfWidth, halfLength); }
  Vector3 Edge3() const { return Corner(halfWidth, -halfLength); }
  Vector3 Edge4() const { return Corner(-halfWidth, -halfLength); }

 private:
  /// The direction at unit length.
  Vector3 Axis() const;
  Vector3 Corner(float across, float along) const;

  float halfLength = 0;
  float originHalfLength = 0;
  float halfWidth = 0;
};

}  // namespace field
