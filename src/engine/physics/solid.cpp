#include "engine/physics/solid.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <array>

namespace engine {
namespace {

/// Lets a ray along the floor hit what stands on it, in spite of rounding.
constexpr float Tolerance = 1e-4f;
/// Added to how far each box reaches along an axis of the other, so that edges that are all but parallel, whose cross
/// product is mostly rounding, cannot make a separating axis of noise.
constexpr float ParallelSlack = 1e-6f;

btVector3 ToBullet(Vector3 v) { return {v.x, v.y, v.z}; }
Vector3 Abs(Vector3 v) { return {std::abs(v.x), std::abs(v.y), std::abs(v.z)}; }
float Component(Vector3 v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

btTransform PoseOf(const Solid& solid) {
  const Quaternion& turn = solid.rotation;
  return btTransform({turn.x, turn.y, turn.z, turn.w}, ToBullet(solid.center));
}

/// The solid without its radius.
struct Core : btBoxShape {
  explicit Core(const Solid& solid) : btBoxShape(ToBullet(solid.halfExtents)) { setMargin(0); }
};

/// Exact, whereas the library's sweep only comes close. The ray is in the box's own space.
std::optional<float> RaycastBox(Vector3 halfExtents, Vector3 origin, Vector3 direction, float maxDistance) {
  float entry = -1, exit = maxDistance;
  for (const auto axis : {&Vector3::x, &Vector3::y, &Vector3::z}) {
    const float from = origin.*axis, step = direction.*axis, half = halfExtents.*axis;
    if (std::abs(step) < Tolerance) {
      if (std::abs(from) > half + Tolerance) return std::nullopt;
      continue;
    }
    entry = std::max(entry, (-std::copysign(half, step) - from) / step);
    exit = std::min(exit, (std::copysign(half, step) - from) / step);
  }
  return entry >= 0 && entry <= exit ? std::optional(entry) : std::nullopt;
}

/// A solid's core is a point, a segment or a box, by how many of its half extents are not 0.
struct Segment {
  Vector3 start, end;
};

std::optional<Segment> SegmentOf(const Solid& solid) {
  const Vector3 half = solid.halfExtents;
  const int spans = (half.x != 0) + (half.y != 0) + (half.z != 0);
  if (spans > 1) return std::nullopt;
  const Vector3 along = solid.rotation * half;
  return Segment{solid.center - along, solid.center + along};
}

float SquaredDistanceToBox(Vector3 point, Vector3 halfExtents) {
  const Vector3 outside = Abs(point) - halfExtents;
  const auto excess = [](float over) { return over > 0 ? over * over : 0.0f; };
  return excess(outside.x) + excess(outside.y) + excess(outside.z);
}

/// Whether a segment passes through a box about the origin, both in the box's own space; touching counts.
bool Crosses(Vector3 from, Vector3 step, Vector3 halfExtents) {
  float entry = 0, exit = 1;
  for (int axis = 0; axis < 3; ++axis) {
    const float start = Component(from, axis), speed = Component(step, axis), half = Component(halfExtents, axis);
    if (speed == 0) {
      if (std::abs(start) > half) return false;
      continue;
    }
    entry = std::max(entry, (-std::copysign(half, speed) - start) / speed);
    exit = std::min(exit, (std::copysign(half, speed) - start) / speed);
  }
  return entry <= exit;
}

/// Between a segment and a box about the origin, both in the box's own space. Outside the box the squared distance
/// along the segment is convex and, between the points where the segment crosses the planes of the box's faces,
/// quadratic; the least of each piece's own least is the answer.
float SquaredDistanceToBox(const Segment& segment, Vector3 halfExtents) {
  const Vector3 from = segment.start, step = segment.end - segment.start;
  if (Crosses(from, step, halfExtents)) return 0;
  std::array<float, 8> breaks{0, 1};
  int breakCount = 2;
  for (int axis = 0; axis < 3; ++axis) {
    const float start = Component(from, axis), speed = Component(step, axis), half = Component(halfExtents, axis);
    if (speed == 0) continue;
    for (const float face : {-half, half}) {
      const float t = (face - start) / speed;
      if (t > 0 && t < 1) breaks[breakCount++] = t;
    }
  }
  std::sort(breaks.begin(), breaks.begin() + breakCount);

  float least = std::min(SquaredDistanceToBox(from, halfExtents), SquaredDistanceToBox(segment.end, halfExtents));
  for (int piece = 0; piece + 1 < breakCount; ++piece) {
    const float low = breaks[piece], high = breaks[piece + 1];
    const Vector3 middle = from + step * ((low + high) / 2);
    // On this piece each axis beyond its faces adds (offset + t * speed)^2.
    float curvature = 0, slope = 0;
    for (int axis = 0; axis < 3; ++axis) {
      const float at = Component(middle, axis), half = Component(halfExtents, axis);
      if (std::abs(at) <= half) continue;
      const float speed = Component(step, axis);
      const float offset = Component(from, axis) - std::copysign(half, at);
      curvature += speed * speed;
      slope += offset * speed;
    }
    if (curvature == 0) continue;
    least = std::min(least, SquaredDistanceToBox(from + step * std::clamp(-slope / curvature, low, high), halfExtents));
  }
  return least;
}

/// Between the nearest points of two segments, either of which may be a point.
float SquaredDistance(const Segment& a, const Segment& b) {
  const Vector3 alongA = a.end - a.start, alongB = b.end - b.start, gap = a.start - b.start;
  const float lengthA = Dot(alongA, alongA), lengthB = Dot(alongB, alongB), towardB = Dot(alongB, gap);
  float s = 0, t = 0;
  if (lengthA == 0 && lengthB == 0) return Dot(gap, gap);
  if (lengthA == 0) {
    t = std::clamp(towardB / lengthB, 0.0f, 1.0f);
  } else {
    const float towardA = Dot(alongA, gap);
    if (lengthB == 0) {
      s = std::clamp(-towardA / lengthA, 0.0f, 1.0f);
    } else {
      const float cross = Dot(alongA, alongB), denominator = lengthA * lengthB - cross * cross;
      // Parallel segments: any s will do, so take the start of a.
      s = denominator > 0 ? std::clamp((cross * towardB - towardA * lengthB) / denominator, 0.0f, 1.0f) : 0;
      t = (cross * s + towardB) / lengthB;
      if (t < 0) {
        t = 0;
        s = std::clamp(-towardA / lengthA, 0.0f, 1.0f);
      } else if (t > 1) {
        t = 1;
        s = std::clamp((cross - towardA) / lengthA, 0.0f, 1.0f);
      }
    }
  }
  const Vector3 apart = (a.start + alongA * s) - (b.start + alongB * t);
  return Dot(apart, apart);
}

/// Two boxes without radius meet unless one of their 15 axes of separation parts them; touching counts.
bool BoxesMeet(const Solid& a, const Solid& b) {
  const std::array<Vector3, 3> axesA{a.rotation * Vector3::Right, a.rotation * Vector3::Up,
                                     a.rotation * Vector3::Forward};
  const std::array<Vector3, 3> axesB{b.rotation * Vector3::Right, b.rotation * Vector3::Up,
                                     b.rotation * Vector3::Forward};
  const std::array<float, 3> halfA{a.halfExtents.x, a.halfExtents.y, a.halfExtents.z};
  const std::array<float, 3> halfB{b.halfExtents.x, b.halfExtents.y, b.halfExtents.z};
  // b's axes in a's space, and the gap between the centres in a's space.
  std::array<std::array<float, 3>, 3> turn{}, size{};
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      turn[i][j] = Dot(axesA[i], axesB[j]);
      size[i][j] = std::abs(turn[i][j]) + ParallelSlack;
    }
  }
  const Vector3 apart = b.center - a.center;
  const std::array<float, 3> gap{Dot(apart, axesA[0]), Dot(apart, axesA[1]), Dot(apart, axesA[2])};

  for (int i = 0; i < 3; ++i) {
    const float reachB = halfB[0] * size[i][0] + halfB[1] * size[i][1] + halfB[2] * size[i][2];
    if (std::abs(gap[i]) > halfA[i] + reachB) return false;
  }
  for (int j = 0; j < 3; ++j) {
    const float reachA = halfA[0] * size[0][j] + halfA[1] * size[1][j] + halfA[2] * size[2][j];
    if (std::abs(gap[0] * turn[0][j] + gap[1] * turn[1][j] + gap[2] * turn[2][j]) > reachA + halfB[j]) return false;
  }
  for (int i = 0; i < 3; ++i) {
    const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
      const float reachA = halfA[i1] * size[i2][j] + halfA[i2] * size[i1][j];
      const float reachB = halfB[j1] * size[i][j2] + halfB[j2] * size[i][j1];
      if (std::abs(gap[i2] * turn[i1][j] - gap[i1] * turn[i2][j]) > reachA + reachB) return false;
    }
  }
  return true;
}

}  // namespace

Vector3 Solid::Reach() const {
  return Abs(rotation * Vector3::Right) * halfExtents.x + Abs(rotation * Vector3::Up) * halfExtents.y +
         Abs(rotation * Vector3::Forward) * halfExtents.z + Vector3::One * radius;
}

bool Solid::Overlaps(const Solid& other) const {
  const float reach = radius + other.radius;
  const auto own = SegmentOf(*this), others = SegmentOf(other);
  if (own && others) return SquaredDistance(*own, *others) <= reach * reach;
  if (own || others) {
    const Solid& box = own ? other : *this;
    const Segment& segment = own ? *own : *others;
    const Quaternion intoBox = box.rotation.Inverse();
    const Segment local{intoBox * (segment.start - box.center), intoBox * (segment.end - box.center)};
    return SquaredDistanceToBox(local, box.halfExtents) <= reach * reach;
  }
  if (reach == 0) return BoxesMeet(*this, other);
  return OverlapsAnyShape(other);
}

bool Solid::OverlapsAnyShape(const Solid& other) const {
  const Core own(*this), others(other);
  btGjkEpaSolver2::sResults gap;
  const bool coresAreApart =
      btGjkEpaSolver2::Distance(&own, PoseOf(*this), &others, PoseOf(other), ToBullet(center - other.center), gap);
  return !coresAreApart || gap.distance <= radius + other.radius;
}

std::optional<float> Solid::Raycast(Vector3 origin, Vector3 direction, float maxDistance) const {
  if (radius == 0) {
    return RaycastBox(halfExtents, rotation.Inverse() * (origin - center), rotation.Inverse() * direction, maxDistance);
  }
  if (Overlaps({.center = origin})) return std::nullopt;

  // The sweep is the more precise the shorter it is.
  const float length = std::min(maxDistance, Distance(origin, center) + halfExtents.y + radius);
  const btTransform from(btQuaternion::getIdentity(), ToBullet(origin));
  const btTransform to(btQuaternion::getIdentity(), ToBullet(origin + direction * length));
  const btCapsuleShape capsule(radius, 2 * halfExtents.y);
  btCollisionObject object;
  btCollisionWorld::ClosestRayResultCallback hit(from.getOrigin(), to.getOrigin());
  btCollisionWorld::rayTestSingle(from, to, &object, &capsule, PoseOf(*this), hit);
  return hit.hasHit() ? std::optional(hit.m_closestHitFraction * length) : std::nullopt;
}

}  // namespace engine
