/*
 * Gives the vectors and the rectangle that the rest of the maths builds on, as plain values that
 * are copied and compared member by member. Simple arithmetic is `constexpr` here, while what
 * needs tolerances, quaternions or JSON is defined in the source file. The rectangle does its work
 * through its two corners, using the component-wise `Min` and `Max` of the vectors.
 */
#pragma once

#include "engine/math/scalar.h"

namespace engine {

// Declared only, since references need no more; a source file that uses their members must include
// the full types.
class JsonReader;
class JsonWriter;

/// In JSON: `[x, y]`, `{"x": .., "y": ..}` or one number for both. It is written in the second form.
struct Vector2 {
  float x = 0, y = 0;

  static const Vector2 Zero, One;

  // Spares the square root where lengths are only compared, provided that the limit is squared
  // too.
  constexpr float SqrLength() const { return x * x + y * y; }
  float Length() const { return std::sqrt(SqrLength()); }
  /// Zero for a vector too short to have a direction.
  Vector2 Normalized() const;

  // Exact, with no tolerance; comparing with `Zero` after `Normalized` works because that returns
  // the constant itself.
  constexpr bool operator==(const Vector2&) const = default;
  void ReadJson(const JsonReader& json);
  void WriteJson(JsonWriter& writer) const;
};

/// Left-handed: x right, y up, z forward. In JSON it takes the forms of `Vector2`.
struct Vector3 {
  float x = 0, y = 0, z = 0;

  static const Vector3 Zero, One, Right, Left, Up, Down, Forward, Back;

  constexpr float SqrLength() const { return x * x + y * y + z * z; }
  float Length() const { return std::sqrt(SqrLength()); }
  /// Zero for a vector too short to have a direction.
  Vector3 Normalized() const;
  constexpr Vector2 XY() const { return {x, y}; }
  // The floor plane: z lands in the result's `y`, so (1, 2, 3) gives (1, 3).
  constexpr Vector2 XZ() const { return {x, z}; }
  constexpr Vector3 WithY(float height) const { return {x, height, z}; }

  constexpr bool operator==(const Vector3&) const = default;
  void ReadJson(const JsonReader& json);
  void WriteJson(JsonWriter& writer) const;
};

// Defined out here because a struct is incomplete within its own body; `inline` lets every source
// file share one definition.
inline constexpr Vector2 Vector2::Zero{0, 0}, Vector2::One{1, 1};
inline constexpr Vector3 Vector3::Zero{0, 0, 0}, Vector3::One{1, 1, 1};
inline constexpr Vector3 Vector3::Right{1, 0, 0}, Vector3::Left{-1, 0, 0};
inline constexpr Vector3 Vector3::Up{0, 1, 0}, Vector3::Down{0, -1, 0};
inline constexpr Vector3 Vector3::Forward{0, 0, 1}, Vector3::Back{0, 0, -1};

constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
// Component by component, as for scaling: (2, 3) * (4, 5) is (8, 15). `Dot` gives the sum instead.
constexpr Vector2 operator*(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
constexpr Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
constexpr Vector2 operator*(float s, Vector2 a) { return a * s; }
// Zero is not caught here, so `Normalized` checks the length before it divides.
constexpr Vector2 operator/(Vector2 a, float s) { return {a.x / s, a.y / s}; }
constexpr Vector2& operator+=(Vector2& a, Vector2 b) { return a = a + b; }
constexpr Vector2& operator-=(Vector2& a, Vector2 b) { return a = a - b; }
constexpr Vector2& operator*=(Vector2& a, float s) { return a = a * s; }
constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
// Each component is chosen by itself, so the result may be neither input: (1, 5) and (3, 2) give
// (1, 2).
constexpr Vector2 Min(Vector2 a, Vector2 b) { return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y}; }
constexpr Vector2 Max(Vector2 a, Vector2 b) { return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y}; }
constexpr Vector3 Min(Vector3 a, Vector3 b) {
  return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
}
constexpr Vector3 Max(Vector3 a, Vector3 b) {
  return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
}
inline float Distance(Vector2 a, Vector2 b) { return (a - b).Length(); }

constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
constexpr Vector3 operator*(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
constexpr Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
constexpr Vector3 operator*(float s, Vector3 a) { return a * s; }
constexpr Vector3 operator/(Vector3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
constexpr Vector3& operator+=(Vector3& a, Vector3 b) { return a = a + b; }
constexpr Vector3& operator-=(Vector3& a, Vector3 b) { return a = a - b; }
constexpr Vector3& operator*=(Vector3& a, float s) { return a = a * s; }
constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// Order matters, as swapping the operands flips the sign: up by forward gives right. Parallel
// vectors give zero.
constexpr Vector3 Cross(Vector3 a, Vector3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float Distance(Vector3 a, Vector3 b) { return (a - b).Length(); }

/// In degrees from 0 to 180; 0 when either is zero.
float Angle(Vector3 a, Vector3 b);
// Lands exactly on `to` once it is within `maxStep`, so repeated calls do not overshoot.
Vector3 MoveTowards(Vector3 from, Vector3 to, float maxStep);
// `normal` must be of unit length. For (1, -1, 0) on a floor facing up, the dot product is -1, so
// y gains 2 and the result is (1, 1, 0).
constexpr Vector3 Reflect(Vector3 direction, Vector3 normal) {
  return direction - normal * (2 * Dot(direction, normal));
}
/// Turns and stretches from one direction to the other. Opposite headings turn about the up axis.
Vector3 Slerp(Vector3 from, Vector3 to, float share);

/// An axis-aligned rectangle from its lower left corner.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  // The corners are not sorted: a `max` below `min` gives a negative size, which `Intersection`
  // uses to show that nothing is shared.
  static constexpr Rect Between(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

  constexpr Vector2 Min() const { return {x, y}; }
  constexpr Vector2 Max() const { return {x + width, y + height}; }
  constexpr Vector2 Size() const { return {width, height}; }
  constexpr Vector2 Center() const { return {x + width / 2, y + height / 2}; }
  // The left and lower edges belong to it, the right and upper ones do not, so neighbours that
  // share an edge do not both claim a point on it.
  constexpr bool Contains(Vector2 point) const {
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
  }
  // Negative sizes count as empty too, as they come out of `Intersection`.
  constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }
  // Strict comparisons, so rectangles that merely touch do not overlap.
  constexpr bool Overlaps(const Rect& other) const {
    return x < other.x + other.width && other.x < x + width && y < other.y + other.height && other.y < y + height;
  }
  /// Empty when they do not overlap.
  constexpr Rect Intersection(const Rect& other) const {
    // From 0 to 2 and from 3 to 5 leave a width of 2 - 3 = -1, hence empty. The `engine::` is
    // needed because the members `Min` and `Max` hide the free functions.
    return Between(engine::Max(Min(), other.Min()), engine::Min(Max(), other.Max()));
  }
  // Covers any gap between them as well. An empty one still counts by its corners, so a default
  // `Rect` stretches the result to the origin.
  constexpr Rect Union(const Rect& other) const {
    return Between(engine::Min(Min(), other.Min()), engine::Max(Max(), other.Max()));
  }
  /// Wider by that much on every side.
  constexpr Rect Grown(float by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }
  /// Shares run from (0, 0) at the lower left corner to (1, 1) at the upper right one.
  constexpr Vector2 PointAt(Vector2 share) const { return {x + width * share.x, y + height * share.y}; }
  // Undoes `PointAt` without clamping: with x = 10 and width = 20, 15 gives 0.25 and 40 gives 1.5.
  // A side of zero length answers 0 instead of dividing.
  constexpr Vector2 ShareOf(Vector2 point) const {
    return {width == 0 ? 0 : (point.x - x) / width, height == 0 ? 0 : (point.y - y) / height};
  }

  constexpr bool operator==(const Rect&) const = default;
  void ReadJson(const JsonReader& json);
  void WriteJson(JsonWriter& writer) const;
};

}  // namespace engine
