#pragma once

#include "engine/math/vector.h"

namespace engine {

/// A rotation. Angles are degrees, and a positive turn about y takes +z to +x.
/// In JSON: three Euler angles as an array, or `{"x", "y", "z", "w"}`, as it is written.
struct Quaternion {
  float x = 0, y = 0, z = 0, w = 1;

  static const Quaternion Identity;

  /// Applied about z, then x, then y; x = 60 looks down.
  static Quaternion Euler(Vector3 degrees);
  static Quaternion Euler(float x, float y, float z) { return Euler({x, y, z}); }
  static Quaternion AngleAxis(float degrees, Vector3 axis);
  /// The identity for a zero direction.
  static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up);
  static Quaternion FromTo(Vector3 from, Vector3 to);

  /// Each from 0 up to 360.
  Vector3 EulerAngles() const;
  constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }

  constexpr bool operator==(const Quaternion&) const = default;
  void ReadJson(const JsonReader& json);
  void WriteJson(JsonWriter& writer) const;
};

inline constexpr Quaternion Quaternion::Identity{};

/// `b` first, then `a`.
Quaternion operator*(const Quaternion& a, const Quaternion& b);
Vector3 operator*(const Quaternion& rotation, Vector3 vector);

float Angle(const Quaternion& a, const Quaternion& b);
Quaternion Slerp(const Quaternion& from, const Quaternion& to, float share);
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);

/// The axis of the shortest turn between two directions; for parallel ones, the one nearest to up.
Vector3 TurnAxis(Vector3 from, Vector3 to);

}  // namespace engine
