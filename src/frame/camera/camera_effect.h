#pragma once

#include "frame/core/singleton_behaviour.h"

namespace data {
enum class CameraShakeType;
}

namespace frame {

/// The one camera shake, which the main camera steps and adds to its position.
class CameraEffect : public SingletonBehaviour<CameraEffect> {
 public:
  /// Replaces a running shake, unless it has no type or no duration.
  void Shake(float power, float duration, data::CameraShakeType type);
  /// Counts the engine's frame time, so that the run's speed does not stretch it.
  void OnUpdate(float delta);
  void ResetShake();
  void Reset() { ResetShake(); }

  Vector3 OffsetShakePosition() const { return offsetShakePosition; }

 private:
  /// The way of the first of two jolts; the second goes back the opposite way.
  Vector3 DrawDirection() const;

  float shakePower = 0;
  float shakeDuration = 0;
  float shakeElapsedTime = 0;
  data::CameraShakeType shakeType{};
  bool isShake = false;
  bool evenShake = false;
  Vector3 nextShakeDir;
  Vector3 offsetShakePosition;
};

}  // namespace frame
