/*
 * Finds where segments cross each other or a circle, and normalizes, projects and multiplies
 * vectors. The segment tests rest on the sign of `Side`, which reads only the y of a cross product
 * and so ignores height. Both circle functions build an `Approach`, which measures how far the
 * centre is from the segment and whether it lies past either end.
 */
#include "frame/utility/math_utility.h"

#include <limits>

namespace frame::MathUtility {
namespace {

/// Which side of the line from-to the point lies on, scaled by its distance.
float Side(Vector3 from, Vector3 to, Vector3 point) { return Cross(to - from, point - from).y; }

double PreciseDot(Vector3 a, Vector3 b) { return double{a.x} * b.x + double{a.y} * b.y + double{a.z} * b.z; }

/// A point as seen from a segment.
struct Approach {
  Approach(Vector2 a, Vector2 b, Vector2 point) : direction((b - a).Normalized()) {
    const Vector2 offset = point - a;
    const float along = engine::Dot(direction, offset);
    foot = a + direction * along;
    isBefore = along < 0;
    isBeyond = along > Distance(a, b);
    // A segment of no length has a zero direction, for which the perpendicular formula below would
    // give 0 for every point.
    if (isBefore || direction == Vector2::Zero) {
      distance = Distance(a, point);
    } else {
      distance = isBeyond ? Distance(b, point) : std::abs(direction.x * offset.y - direction.y * offset.x);
    }
  }

  Vector2 direction;
  Vector2 foot;
  bool isBefore;
  bool isBeyond;
  float distance;
};

}  // namespace

bool IsCross(Vector3 a1, Vector3 a2, Vector3 b1, Vector3 b2) {
  return Side(a1, a2, b1) * Side(a1, a2, b2) < 0 && Side(b1, b2, a1) * Side(b1, b2, a2) < 0;
}

Vector3 GetCrossPoint(Vector3 a1, Vector3 a2, Vector3 b1, Vector3 b2) {
  // At distances 1 and 3 from the line b1-b2, the point lies a quarter of the way from a1 to a2.
  // Crossing segments keep the sum above zero.
  const float before = std::abs(Side(b1, b2, a1));
  const float after = std::abs(Side(b1, b2, a2));
  return a1 + (a2 - a1) * (before / (before + after));
}

std::optional<Vector3> TryGetCrossPoint(Vector3 a1, Vector3 a2, Vector3 b1, Vector3 b2) {
  return IsCross(a1, a2, b1, b2) ? std::optional(GetCrossPoint(a1, a2, b1, b2)) : std::nullopt;
}

bool IsCrossLineToCircle(Vector2 linePosA, Vector2 linePosB, Vector2 circleCenter, float radius) {
  return Approach(linePosA, linePosB, circleCenter).distance <= radius;
}

std::vector<Vector2> TryGetCrossPointsOfLineToCircle(Vector2 linePosA, Vector2 linePosB, Vector2 circleCenter,
                                                     float radius) {
  const Approach center(linePosA, linePosB, circleCenter);
  if (radius < center.distance) return {};
  // For a segment from (0, 0) to (10, 0), centre (5, 3) and radius 5, the foot is (5, 0) and the
  // half chord 4, giving (9, 0), then (1, 0). The clamp keeps rounding near a tangent from giving
  // a negative root.
  const float sqrHalfChord = radius * radius - (circleCenter - center.foot).SqrLength();
  const Vector2 halfChord = center.direction * std::sqrt(std::max(sqrHalfChord, 0.0f));
  // With the centre behind `a`, the nearer crossing is behind it too, so only the farther one is
  // given.
  if (center.isBefore) return {center.foot + halfChord};
  if (center.isBeyond) return {center.foot - halfChord};
  if (Approximately(center.distance, radius)) return {center.foot};
  return {center.foot + halfChord, center.foot - halfChord};
}

// `v` is a copy, so the in-place overloads can pass one vector as both arguments.
float Normalize(Vector3 v, Vector3& normalized) {
  const float length = v.Length();
  normalized = length > 0 ? v / length : Vector3::Zero;
  return length;
}

float Normalize(Vector3& v) { return Normalize(v, v); }
float NormalizeXZ(Vector3 v, Vector3& normalized) { return Normalize(v.WithY(0), normalized); }
float NormalizeXZ(Vector3& v) { return NormalizeXZ(v, v); }

Vector3 NormalizeNew(Vector3 v) {
  Normalize(v);
  return v;
}

float Angle(Vector3 a, Vector3 b) {
  return std::acos(std::clamp(MathUtility::Dot(a, b), -1.0f, 1.0f)) * RadiansToDegrees;
}

Vector3 Project(Vector3 vector, Vector3 onNormal) {
  // `onNormal` need not be a unit vector: (3, 4, 0) on (2, 0, 0) has a share of 6 / 4 = 1.5 and
  // gives (3, 0, 0).
  const double sqrLength = PreciseDot(onNormal, onNormal);
  if (sqrLength < std::numeric_limits<float>::denorm_min()) return Vector3::Zero;
  const double share = PreciseDot(vector, onNormal) / sqrLength;
  return {static_cast<float>(onNormal.x * share), static_cast<float>(onNormal.y * share),
          static_cast<float>(onNormal.z * share)};
}

float Dot(Vector3 a, Vector3 b) { return static_cast<float>(PreciseDot(a, b)); }
float Dot(Vector2 a, Vector2 b) { return static_cast<float>(PreciseDot({a.x, a.y}, {b.x, b.y})); }

}  // namespace frame::MathUtility
