#pragma once

#include <optional>

#include "engine/math/quaternion.h"

namespace engine {

/// A box grown by a radius. A sphere's box is a point, and a capsule's a line along y.
struct Solid {
  Vector3 center;
  Quaternion rotation;
  Vector3 halfExtents;
  float radius = 0;

  /// Half the size of the axis-aligned box around it.
  Vector3 Reach() const;
  /// Touching counts.
  bool Overlaps(const Solid& other) const;
  /// How far along a unit direction a ray enters it; none when it misses or starts inside.
  std::optional<float> Raycast(Vector3 origin, Vector3 direction, float maxDistance) const;
};

}  // namespace engine
