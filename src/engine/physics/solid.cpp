#include "engine/physics/solid.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletCollisionCommon.h>

namespace engine {
namespace {

/// Lets a ray along the floor hit what stands on it, in spite of rounding.
constexpr float Tolerance = 1e-4f;

btVector3 ToBullet(Vector3 v) { return {v.x, v.y, v.z}; }
Vector3 Abs(Vector3 v) { return {std::abs(v.x), std::abs(v.y), std::abs(v.z)}; }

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

}  // namespace

Vector3 Solid::Reach() const {
  return Abs(rotation * Vector3::Right) * halfExtents.x + Abs(rotation * Vector3::Up) * halfExtents.y +
         Abs(rotation * Vector3::Forward) * halfExtents.z + Vector3::One * radius;
}

bool Solid::Overlaps(const Solid& other) const {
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
