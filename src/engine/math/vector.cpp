/*
 * Holds the vector operations that need a tolerance, trigonometry or a quaternion, and the JSON
 * forms of vectors and rectangles. `Normalized` answers exactly `Zero` for a vector too short to
 * trust, and the other functions test for that value.
 */
#include "engine/math/vector.h"

#include "engine/math/float_members.h"
#include "engine/math/quaternion.h"

namespace engine {
namespace {

constexpr float ShortestDirection = 1e-5f;

}  // namespace

Vector2 Vector2::Normalized() const {
  const float length = Length();
  return length > ShortestDirection ? *this / length : Zero;
}

Vector3 Vector3::Normalized() const {
  const float length = Length();
  return length > ShortestDirection ? *this / length : Zero;
}

float Angle(Vector3 a, Vector3 b) {
  if (a == Vector3::Zero || b == Vector3::Zero) return 0;
  // Rounding in the conversion could pass 180 for opposite vectors, so the result is capped.
  return std::min(std::atan2(Cross(a, b).Length(), Dot(a, b)) * RadiansToDegrees, 180.0f);
}

Vector3 MoveTowards(Vector3 from, Vector3 to, float maxStep) {
  const float distance = Distance(from, to);
  // The test for zero distance matters for a negative step, which moves away from `to` and would
  // otherwise divide by zero.
  return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

Vector3 Slerp(Vector3 from, Vector3 to, float share) {
  const Vector3 start = from.Normalized();
  const Vector3 end = to.Normalized();
  // Without two directions there is no turn, so the vectors are blended in a straight line.
  if (start == Vector3::Zero || end == Vector3::Zero) return Lerp(from, to, share);
  const Quaternion turn = Quaternion::AngleAxis(Angle(start, end) * Clamp01(share), TurnAxis(start, end));
  // Heading and length are blended apart: halfway from (2, 0, 0) to (0, 0, 4) is 45 degrees round
  // with length 3.
  return turn * start * Lerp(from.Length(), to.Length(), share);
}

void Vector2::ReadJson(const JsonReader& json) { ReadFloatMembers(json, {{"x", &x}, {"y", &y}}); }
void Vector2::WriteJson(JsonWriter& writer) const { WriteFloatMembers(writer, {{"x", x}, {"y", y}}); }
void Vector3::ReadJson(const JsonReader& json) { ReadFloatMembers(json, {{"x", &x}, {"y", &y}, {"z", &z}}); }
void Vector3::WriteJson(JsonWriter& writer) const { WriteFloatMembers(writer, {{"x", x}, {"y", y}, {"z", z}}); }

void Rect::ReadJson(const JsonReader& json) {
  ReadFloatMembers(json, {{"x", &x}, {"y", &y}, {"width", &width}, {"height", &height}});
}

void Rect::WriteJson(JsonWriter& writer) const {
  WriteFloatMembers(writer, {{"x", x}, {"y", y}, {"width", width}, {"height", height}});
}

}  // namespace engine
