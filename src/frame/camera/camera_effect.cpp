/*
 * Works out a camera offset that jolts one way and back on alternate frames and dies away over the
 * duration. `Shake` sets it up, `OnUpdate` steps it, and the offset returns to zero at the end.
 */
#include "frame/camera/camera_effect.h"

#include "data/master/rows/hits.h"
#include "engine/core/random.h"
#include "engine/scene/component_type.h"

namespace frame {

using data::CameraShakeType;

REGISTER_COMPONENT(CameraEffect)

void CameraEffect::Shake(float power, float duration, CameraShakeType type) {
  if (duration <= 0 || type == CameraShakeType::None) return;
  shakePower = power;
  shakeDuration = duration;
  shakeElapsedTime = 0;
  shakeType = type;
  isShake = true;
  evenShake = false;
}

void CameraEffect::OnUpdate(float) {
  if (!isShake) return;
  shakeElapsedTime += Time::Delta();
  if (shakeElapsedTime > shakeDuration) return ResetShake();

  // Falls from 1 to 0, and the amplitude with it: about 0.76 of the power at the start, 0.46
  // halfway, 0 at the end.
  const float remaining = (shakeDuration - shakeElapsedTime) / shakeDuration;
  const float amplitude = shakePower * std::exp(-0.1f * remaining) * std::sin(remaining);
  // Every second step reuses the negated direction, so a pair of jolts stays on one line.
  const Vector3 direction = evenShake ? nextShakeDir : DrawDirection();
  offsetShakePosition = direction * amplitude;
  nextShakeDir = -direction;
  evenShake = !evenShake;
}

Vector3 CameraEffect::DrawDirection() const {
  if (shakeType == CameraShakeType::Virtical) return {0, -0.5f, 0};
  if (shakeType == CameraShakeType::Horizontal) return {-0.5f, 0, 0};
  constexpr Vector3 Directions[] = {{1, 0, 0}, {0, 1, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}};
  // 0 to 249 picks the first direction, 750 to 999 the last.
  return Directions[CosmeticRandom::Range(0, 1000) / 250];
}

void CameraEffect::ResetShake() {
  offsetShakePosition = Vector3::Zero;
  shakePower = 0;
  isShake = false;
}

}  // namespace frame
