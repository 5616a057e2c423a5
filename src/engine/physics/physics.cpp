/*
 * Answers overlap and ray queries in two steps: ColliderSet yields the colliders whose bounds meet
 * the probe's, then Solid's own test decides. Each overlap query first describes its probe as a
 * Solid.
 */
#include "engine/physics/physics.h"

#include "engine/physics/collider_set.h"

namespace engine {
namespace {

std::vector<Ref<Collider>> Overlap(const Solid& probe) {
  std::vector<Ref<Collider>> found;
  ColliderSet::Get().ForEachNear(probe.center, probe.Reach(), [&](Collider& collider, const Solid& solid) {
    if (probe.Overlaps(solid)) found.emplace_back(collider);
  });
  return found;
}

}  // namespace

std::vector<Ref<Collider>> Physics::OverlapSphere(Vector3 center, float radius) {
  return Overlap({.center = center, .radius = radius});
}

std::vector<Ref<Collider>> Physics::OverlapCapsule(Vector3 point0, Vector3 point1, float radius) {
  const Vector3 half = (point1 - point0) / 2;
  // The rotation takes z onto the line between the points, so the half length goes in z: points 4
  // apart give 2.
  return Overlap({point0 + half, Quaternion::LookRotation(half), {0, 0, half.Length()}, radius});
}

std::vector<Ref<Collider>> Physics::OverlapBox(Vector3 center, Vector3 halfExtents, const Quaternion& rotation) {
  return Overlap({center, rotation, halfExtents});
}

int Physics::OverlapBoxNonAlloc(Vector3 center, Vector3 halfExtents, std::span<Ref<Collider>> results,
                                const Quaternion& rotation) {
  const Solid probe{center, rotation, halfExtents};
  int count = 0;
  ColliderSet::Get().ForEachNear(center, probe.Reach(), [&](Collider& collider, const Solid& solid) {
    // Once the buffer is full the rest are passed over, so it holds those enabled first.
    if (count < std::ssize(results) && probe.Overlaps(solid)) results[count++] = collider;
  });
  return count;
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance) {
  std::vector<RaycastHit> hits;
  // At unit length, the distances along it are in world units.
  const Vector3 heading = direction.Normalized();
  if (heading == Vector3::Zero) return hits;
  // The box reaches maxDistance to all sides of the origin, so it covers the ray whatever its
  // direction.
  ColliderSet::Get().ForEachNear(origin, Vector3::One * maxDistance, [&](Collider& collider, const Solid& solid) {
    if (const auto distance = solid.Raycast(origin, heading, maxDistance)) {
      hits.push_back({collider, origin + heading * *distance, *distance});
    }
  });
  // Being stable, it leaves hits at equal distance in the order of enabling.
  std::stable_sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.distance < b.distance; });
  return hits;
}

}  // namespace engine
