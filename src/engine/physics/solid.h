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
  /// Touching counts. Exact, and quick while either core is a point or a segment or neither has a radius.
  bool Overlaps(const Solid& other) const;
  /// The same by a general search over any two convex shapes, which is slower and not quite exact near touching;
  /// what `Overlaps` falls back on for two rounded boxes.
  bool OverlapsAnyShape(const Solid& other) const;
  /// How far along a unit direction a ray enters it; none when it misses or starts inside.
  std::optional<float> Raycast(Vector3 origin, Vector3 direction, float maxDistance) const;
};

}  // namespace engine
