#pragma once

#include <array>

#include "engine/math/quaternion.h"

namespace engine {

/// A 4 x 4 transform, stored column by column as OpenGL takes it.
struct Matrix {
  std::array<float, 16> m = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  /// Scales, then turns, then moves.
  static Matrix Compose(Vector3 position, const Quaternion& rotation, Vector3 scale);

  constexpr Vector3 Column(int index) const { return {m[index * 4], m[index * 4 + 1], m[index * 4 + 2]}; }
  constexpr Vector3 Translation() const { return Column(3); }
  constexpr Vector3 TransformVector(Vector3 v) const { return Column(0) * v.x + Column(1) * v.y + Column(2) * v.z; }
  constexpr Vector3 TransformPoint(Vector3 point) const { return TransformVector(point) + Translation(); }
  /// All zeroes when there is none.
  Matrix Inverse() const;
  /// How far it stretches a unit in the direction that it stretches most, or nearly so for a skewed one.
  float LargestScale() const;
  /// Never less than how far it stretches any unit, skewed or not, and the same as `LargestScale` while it is not:
  /// what a sphere's radius grows by at most.
  float StretchBound() const;

  constexpr bool operator==(const Matrix&) const = default;
};

/// `b` first, then `a`.
Matrix operator*(const Matrix& a, const Matrix& b);

}  // namespace engine
