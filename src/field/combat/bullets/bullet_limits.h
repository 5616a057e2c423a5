#pragma once

#include <optional>

#include "field/run/field_floor_parameter.h"
#include "frame/utility/math_utility.h"

namespace field {

/// A side of the floor, or of an obstacle, as seen from above: left is toward -x and bottom toward -z.
enum class BoundDiraction { None = 0, Left = 1, Right = 2, Bottom = 4, Top = 8 };

constexpr bool IsLeftOrRight(BoundDiraction side) {
  return side == BoundDiraction::Left || side == BoundDiraction::Right;
}

/// The floor's limits as a bullet meets them: a point on a limit has already left the floor.
class BulletLimits {
 public:
  explicit BulletLimits(const FieldFloorParameter::LimitRect& rect) : rect(rect) {}

  BoundDiraction PassedLR(Vector3 point) const {
    if (point.x <= rect.minX) return BoundDiraction::Left;
    return point.x >= rect.maxX ? BoundDiraction::Right : BoundDiraction::None;
  }
  BoundDiraction PassedUD(Vector3 point) const {
    if (point.z <= rect.minZ) return BoundDiraction::Bottom;
    return point.z >= rect.maxZ ? BoundDiraction::Top : BoundDiraction::None;
  }

  /// Moves the point straight onto that side's line.
  Vector3 Project(Vector3 point, BoundDiraction side) const {
    switch (side) {
      case BoundDiraction::Left: return {rect.minX, point.y, point.z};
      case BoundDiraction::Right: return {rect.maxX, point.y, point.z};
      case BoundDiraction::Bottom: return {point.x, point.y, rect.minZ};
      case BoundDiraction::Top: return {point.x, point.y, rect.maxZ};
      case BoundDiraction::None: break;
    }
    return point;
  }
  /// The nearest point that is not beyond a limit.
  Vector3 Clamp(Vector3 point) const { return Project(Project(point, PassedLR(point)), PassedUD(point)); }

  /// Where a path crosses that side's line. None for one that meets it at a right angle, or only touches it.
  std::optional<Vector3> Crossing(Vector3 from, Vector3 to, BoundDiraction side) const {
    return MathUtility::TryGetCrossPoint(from, to, Project(from, side), Project(to, side));
  }

 private:
  FieldFloorParameter::LimitRect rect;
};

}  // namespace field
