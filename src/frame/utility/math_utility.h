#pragma once

#include <optional>
#include <vector>

#include "frame/vocabulary.h"

/// Distance tests, and line geometry on the ground (XZ) plane. 2-D points are (x, z) pairs.
namespace frame::MathUtility {

inline float GetSqrDistance(Vector3 origin, Vector3 target) { return (target - origin).SqrLength(); }

inline bool IsInSqrDistance(Vector3 origin, Vector3 target, float sqrDistance) {
  return GetSqrDistance(origin, target) <= sqrDistance;
}
inline bool IsOutSqrDistance(Vector3 origin, Vector3 target, float sqrDistance) {
  return GetSqrDistance(origin, target) > sqrDistance;
}
inline bool IsInRangeSqrDistance(Vector3 origin, Vector3 target, float minSqrRange, float maxSqrRange) {
  const float sqrDistance = GetSqrDistance(origin, target);
  return minSqrRange <= sqrDistance && sqrDistance <= maxSqrRange;
}
inline bool IsInDistance(Vector3 origin, Vector3 target, float distance) {
  return IsInSqrDistance(origin, target, distance * distance);
}
inline bool IsOutDistance(Vector3 origin, Vector3 target, float distance) {
  return IsOutSqrDistance(origin, target, distance * distance);
}
inline bool IsInRangeDistance(Vector3 origin, Vector3 target, float minRange, float maxRange) {
  return IsInRangeSqrDistance(origin, target, minRange * minRange, maxRange * maxRange);
}

/// Strictly: segments that only touch, or lie on one line, do not cross.
bool IsCross(Vector3 a1, Vector3 a2, Vector3 b1, Vector3 b2);
/// The point on a1-a2, for segments known to cross.
Vector3 GetCrossPoint(Vector3 a1, Vector3 a2, Vector3 b1, Vector3 b2);
std::optional<Vector3> TryGetCrossPoint(Vector3 a1, Vector3 a2, Vector3 b1, Vector3 b2);

bool IsCrossLineToCircle(Vector2 linePosA, Vector2 linePosB, Vector2 circleCenter, float radius);
/// Where the segment's line meets the circle; empty when the segment does not reach it.
std::vector<Vector2> TryGetCrossPointsOfLineToCircle(Vector2 linePosA, Vector2 linePosB, Vector2 circleCenter,
                                                     float radius);

// These return the length that was divided by. A zero vector stays zero.
float Normalize(Vector3& v);
float Normalize(Vector3 v, Vector3& normalized);
float NormalizeXZ(Vector3& v);
float NormalizeXZ(Vector3 v, Vector3& normalized);
Vector3 NormalizeNew(Vector3 v);

/// In degrees, between unit vectors.
float Angle(Vector3 a, Vector3 b);
Vector3 Project(Vector3 vector, Vector3 onNormal);
/// Summed in double precision.
float Dot(Vector3 a, Vector3 b);
float Dot(Vector2 a, Vector2 b);

}  // namespace frame::MathUtility
