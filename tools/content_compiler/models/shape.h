#pragma once

#include <optional>
#include <vector>

#include "engine/core/fields.h"
#include "engine/math/vector.h"

namespace content {

/// A convex polygon, clockwise as seen from outside.
using Face = std::vector<engine::Vector3>;

/// Fine for close by, coarse for a distant view, far for the field's camera in a fight.
enum class Detail { Fine, Coarse, Far };

/// The solid of one part of a model, as written (docs/models.md). At most one kind is set.
struct Shape {
  /// `scale` is how much it will be enlarged, which decides how finely its curves are cut.
  std::vector<Face> Faces(Detail detail, float scale) const;

  std::optional<engine::Vector3> box;
  std::optional<engine::Vector3> slab;
  std::optional<engine::Vector3> sphere;
  std::optional<engine::Vector2> capsule;
  std::optional<engine::Vector3> cone;
  std::optional<engine::Vector2> torus;
  std::optional<float> disc;
  std::optional<engine::Vector2> plane;
  std::vector<engine::Vector2> lathe;
  std::vector<std::array<float, 4>> tube;
  std::vector<engine::Vector2> extrude;
  float round = 0;
  float depth = 0.1f;
  int sides = 0;
  engine::Vector2 slice{-90, 90};
  FIELDS(box, slab, sphere, capsule, cone, torus, disc, plane, lathe, tube, extrude, round, depth, sides, slice)
};

/// As long as twice the face's area.
engine::Vector3 AreaNormal(const Face& face);

}  // namespace content
