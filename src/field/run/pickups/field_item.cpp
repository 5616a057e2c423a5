/*
 * Steps a pickup through hopping, resting and flying to a target. Splash and Absorb set the start
 * values and the state, and OnUpdate then picks the motion that fits. Height and slide run on
 * clocks of their own, so a landing does not restart the slide, and a wall does not restart the
 * hop.
 */
#include "field/run/pickups/field_item.h"

#include "engine/core/random.h"
#include "engine/render/renderer.h"
#include "field/run/pickups/field_circle_shadow.h"

namespace field {
namespace {

struct Spread {
  float min, max;
  float Draw() const { return Random::Range(min, max); }
};

constexpr Spread UpwardSpeed{10, 15};
constexpr Spread SlideSpeed{1.25f, 2.25f};
constexpr Spread ExtraSplashSeconds{0.1f, 0.2f};
constexpr Spread ExtraAbsorbSeconds{-0.15f, 0.05f};

constexpr Vector3 ModelOffset{0, 0.5f, 0};
constexpr float SpinDegreesPerStep = 10;
/// At this height its shadow has shrunk to half.
constexpr float HalfShadowHeight = 4;

/// Puts a coordinate that has reached a wall back on it, and turns its speed round.
bool BounceOffWalls(float& position, float& velocity, float min, float max) {
  if (position > min && position < max) return false;
  // With walls at -3 and 3, a position of 3.2 and a speed of 2 become 3 and -2.
  position = position <= min ? min : max;
  velocity = -velocity;
  return true;
}

}  // namespace

void FieldItem::InitSync(Ref<Node> itemObject, Ref<Node> shadowObject) {
  shadow = shadowObject->GetComponent<FieldCircleShadow>();
  shadow->InitSync(GetNode(), DefaultShadowScale);
  model = itemObject;
  model->SetParent(GetNode(), Keep::Local);
  model->SetLocalPosition(ModelOffset);
}

// Sets every value that the hop reads, so a pooled pickup carries nothing over from its last trip.
void FieldItem::Splash(Vector3 pos, Vector3 dir) {
  from = pos.WithY(ScattedOffsetY);
  initialVelocityV = UpwardSpeed.Draw();
  initialVelocityH = (dir * SlideSpeed.Draw()).WithY(0);
  elapsedTimeV = elapsedTimeH = 0;
  remainDuration = SplashDuration + ExtraSplashSeconds.Draw();
  GetNode().SetPosition(from);
  state = State::Splashing;
}

void FieldItem::Absorb(Ref<Node> target) {
  targetObject = target;
  // Without a target the pickup flies on the spot, and the flight still ends in time.
  targetPos = target ? target->Position() : GetNode().Position();
  elapsedTimeV = 0;
  absorbDuration = AbsorbDuration + ExtraAbsorbSeconds.Draw();
  state = State::Absorbing;
}

bool FieldItem::OnUpdate(float delta, const LimitRect& limitPos) {
  UpdateRotaion();
  bool isFinished = false;
  if (state == State::Splashing) {
    isFinished = UpdateSplash(delta, limitPos);
  } else if (state == State::Absorbing) {
    isFinished = UpdateAbsorb(delta);
  }
  // After the move, which carries the shadow along and would sink it into the floor.
  if (shadow) shadow->OnUpdate(Lerp(1.0f, 0.5f, GetNode().Position().y / HalfShadowHeight));
  return isFinished;
}

void FieldItem::UpdateRotaion() {
  GetNode().SetRotation(Quaternion::AngleAxis(SpinDegreesPerStep, Vector3::Up) * GetNode().Rotation());
}

bool FieldItem::UpdateSplash(float delta, const LimitRect& rect) {
  const Vector3 ground = Slide(delta, rect);
  elapsedTimeV += delta;
  remainDuration -= delta;
  // A hop that starts at 11 peaks at 2.75 after half a second and lands after one.
  const float height = initialVelocityV * elapsedTimeV + Gravity / 2 * elapsedTimeV * elapsedTimeV;
  GetNode().SetPosition(ground.WithY(ScattedOffsetY + std::max(height, 0.0f)));
  if (height > 0) return false;
  // The time is checked only on landing, so a pickup does not come to rest in mid-air.
  if (remainDuration <= 0) {
    state = State::WaitAbsorbing;
    return true;
  }
  elapsedTimeV = 0;
  // A hop begun at 11 is followed by one at 4.4. Once hops are shorter than a step, the pickup
  // slides along the floor until its time is up.
  initialVelocityV *= CoefOfRestitution;
  return false;
}

Vector3 FieldItem::Slide(float delta, const LimitRect& rect) {
  elapsedTimeH += delta;
  Vector3 position = from + initialVelocityH * elapsedTimeH;
  const bool metSide = BounceOffWalls(position.x, initialVelocityH.x, rect.minX, rect.maxX);
  const bool metEnd = BounceOffWalls(position.z, initialVelocityH.z, rect.minZ, rect.maxZ);
  if (metSide || metEnd) {
    // The turned speed only fits when measured from the wall; from the old start the next step
    // would jump away.
    from = position;
    elapsedTimeH = 0;
  }
  return position;
}

bool FieldItem::UpdateAbsorb(float delta) {
  elapsedTimeV += delta;
  if (targetObject) targetPos = targetObject->Position() + Vector3::Up * ArrivedOffsetY;
  const float progress = Clamp01(elapsedTimeV / absorbDuration);
  // The share is 1/32 at half time and 1 at the end, so the flight starts slowly and ends exactly
  // on the target.
  GetNode().SetPosition(Lerp(GetNode().Position(), targetPos, std::exp2(10 * (progress - 1))));
  return progress >= 1;
}

Ref<SpriteRenderer> FieldDropItem::GetSpriteRenderer() const { return model->GetComponentInChildren<SpriteRenderer>(); }

}  // namespace field
