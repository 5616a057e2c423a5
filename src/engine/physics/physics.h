#pragma once

#include <span>
#include <vector>

#include "engine/physics/collider.h"

namespace engine {

struct RaycastHit {
  Ref<Collider> collider;
  Vector3 point;
  float distance = 0;
};

/// Finds colliders, triggers included, where they stand at this moment. Overlaps come in the order of enabling.
class Physics {
 public:
  static std::vector<Ref<Collider>> OverlapSphere(Vector3 center, float radius);
  /// The two points are the centres of its round ends.
  static std::vector<Ref<Collider>> OverlapCapsule(Vector3 point0, Vector3 point1, float radius);
  static std::vector<Ref<Collider>> OverlapBox(Vector3 center, Vector3 halfExtents, const Quaternion& rotation = {});
  /// Fills the buffer as far as it goes, and gives the count.
  static int OverlapBoxNonAlloc(Vector3 center, Vector3 halfExtents, std::span<Ref<Collider>> results,
                                const Quaternion& rotation = {});

  /// Nearest first. A collider that the ray starts inside is not hit.
  static std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance);
};

}  // namespace engine
