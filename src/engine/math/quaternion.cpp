/*
 * Builds, joins and takes apart rotations, with glm doing the quaternion arithmetic behind small
 * conversions. Angles come in and go out in degrees and are turned to radians just around the
 * trigonometry. Most ways to make a rotation end in `AngleAxis`, which gives the identity for an
 * axis without a direction, so callers may pass on a zero vector.
 */
#include "engine/math/quaternion.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/math/float_members.h"

namespace engine {
namespace {

// glm takes w first, whereas `Quaternion` keeps it last.
glm::quat ToGlm(const Quaternion& q) { return {q.w, q.x, q.y, q.z}; }
glm::vec3 ToGlm(Vector3 v) { return {v.x, v.y, v.z}; }
Quaternion FromGlm(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }

// Lifts `atan2`'s range of -180 to 180 to whole turns: -90 becomes 270. Noise just below zero
// becomes 0, since adding 360 to it would round to 360 or close to it.
float ToWholeTurn(float radians) {
  const float degrees = radians * RadiansToDegrees;
  constexpr float RoundingNoise = 1e-4f;
  return degrees < -RoundingNoise ? degrees + 360 : std::max(degrees, 0.0f);
}

}  // namespace

Quaternion Quaternion::Euler(Vector3 degrees) {
  return AngleAxis(degrees.y, Vector3::Up) * AngleAxis(degrees.x, Vector3::Right) *
         AngleAxis(degrees.z, Vector3::Forward);
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
  axis = axis.Normalized();
  return axis == Vector3::Zero ? Identity : FromGlm(glm::angleAxis(degrees * DegreesToRadians, ToGlm(axis)));
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
  forward = forward.Normalized();
  if (forward == Vector3::Zero) return Identity;
  const Vector3 right = Cross(up, forward).Normalized();
  // Looking along `up` leaves no sideways direction, so the shortest turn from forward is taken
  // instead.
  if (right == Vector3::Zero) return FromTo(Vector3::Forward, forward);
  // The columns are where x, y and z end up; both crosses follow the left-handed axes, and
  // swapping their operands would mirror the result.
  return FromGlm(glm::quat_cast(glm::mat3(ToGlm(right), ToGlm(Cross(forward, right)), ToGlm(forward))));
}

Quaternion Quaternion::FromTo(Vector3 from, Vector3 to) { return AngleAxis(Angle(from, to), TurnAxis(from, to)); }

Vector3 Quaternion::EulerAngles() const {
  const Vector3 forward = *this * Vector3::Forward;
  const Vector3 right = *this * Vector3::Right;
  const float level = forward.XZ().Length();
  const float pitch = ToWholeTurn(std::atan2(-forward.y, level));
  // Looking straight up or down, yaw and roll are the same turn.
  if (level < 1e-4f) return {pitch, ToWholeTurn(std::atan2(-right.z, right.x)), 0};
  const Vector3 up = *this * Vector3::Up;
  // Roll tilts `right.y` and `up.y` by its sine and cosine, both scaled by the cosine of the
  // pitch, which `atan2` cancels. Near vertical that factor vanishes, hence the case above.
  return {pitch, ToWholeTurn(std::atan2(forward.x, forward.z)), ToWholeTurn(std::atan2(right.y, up.y))};
}

void Quaternion::ReadJson(const JsonReader& json) {
  if (!json.IsArray()) return ReadFloatMembers(json, {{"x", &x}, {"y", &y}, {"z", &z}, {"w", &w}});
  Vector3 degrees;
  degrees.ReadJson(json);
  *this = Euler(degrees);
}

void Quaternion::WriteJson(JsonWriter& writer) const {
  WriteFloatMembers(writer, {{"x", x}, {"y", y}, {"z", z}, {"w", w}});
}

Quaternion operator*(const Quaternion& a, const Quaternion& b) { return FromGlm(ToGlm(a) * ToGlm(b)); }

Vector3 operator*(const Quaternion& rotation, Vector3 vector) {
  const glm::vec3 turned = ToGlm(rotation) * ToGlm(vector);
  return {turned.x, turned.y, turned.z};
}

float Angle(const Quaternion& a, const Quaternion& b) {
  const Quaternion turn = a.Inverse() * b;
  // q and -q are the same rotation, so the sign of w is dropped and the angle stays within 180.
  return 2 * std::atan2(Vector3{turn.x, turn.y, turn.z}.Length(), std::abs(turn.w)) * RadiansToDegrees;
}

Quaternion Slerp(const Quaternion& from, const Quaternion& to, float share) {
  return FromGlm(glm::normalize(glm::slerp(ToGlm(from), ToGlm(to), Clamp01(share))));
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
  const float angle = Angle(from, to);
  // With 90 degrees to go and 30 allowed, the share is 1/3. Equal rotations return early, before a
  // division by zero.
  return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

Vector3 TurnAxis(Vector3 from, Vector3 to) {
  from = from.Normalized();
  if (const Vector3 axis = Cross(from, to.Normalized()).Normalized(); axis != Vector3::Zero) return axis;
  // Up without its part along `from` is square to it; nothing is left when `from` is itself
  // vertical.
  const Vector3 nearestUp = (Vector3::Up - from * from.y).Normalized();
  return nearestUp == Vector3::Zero ? Vector3::Right : nearestUp;
}

}  // namespace engine
