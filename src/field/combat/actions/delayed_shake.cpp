/*
 * Decides on construction whether the row shakes the camera for this owner, then counts the delay
 * down in OnUpdate and shakes once. Even with a delay of 0 the shake waits for the first update.
 */
#include "field/combat/actions/delayed_shake.h"

#include "data/master/rows/hits.h"
#include "field/combat/characters/field_character_controller.h"
#include "frame/camera/camera_effect.h"

namespace field {
namespace {

bool HasShake(const MasterShakeSource& source, const FieldCharacterController& owner) {
  return source.ShakeType != CameraShakeType::None && (!source.ShakesOnlyForPlayer || owner.IsPlayer());
}

void Shake(const MasterShakeSource& source) {
  if (const auto camera = CameraEffect::Instance()) {
    camera->Shake(source.ShakePower(), source.ShakeDuration(), source.ShakeType);
  }
}

}  // namespace

void ShakeCamera(const MasterShakeSource& source, const FieldCharacterController& owner) {
  if (HasShake(source, owner)) Shake(source);
}

DelayedShake::DelayedShake(RowPtr<MasterShakeSource> source, float delay, const FieldCharacterController& owner)
    : delayRemaining(delay) {
  if (HasShake(*source, owner)) pending = std::move(source);
}

void DelayedShake::OnUpdate(float delta) {
  if (!pending) return;
  delayRemaining -= delta;
  // The exchange empties pending before the shake, so later updates return at once and the row
  // cannot shake twice.
  if (delayRemaining <= 0) Shake(*std::exchange(pending, nullptr));
}

}  // namespace field
