#pragma once

#include "frame/vocabulary.h"

namespace frame {
class EffectObject;
}

namespace field {

/// One status condition that a character suffers now. The battle deals its ticks.
struct FieldCharacterStatusConditionInfo {
  FieldCharacterStatusConditionInfo(Ref<EffectObject> effect, float affectRemainTime, float damageAmount,
                                    float damageSpan)
      : statusConditionEffect(effect),
        affectRemainingTime(affectRemainTime),
        nextDamagingRemainingTime(damageSpan),
        damageAmount(damageAmount),
        damageSpan(damageSpan) {}

  void ReduceRemainingTime(float seconds) {
    affectRemainingTime -= seconds;
    nextDamagingRemainingTime -= seconds;
  }
  void ResetNextDamageRemainingTime() { nextDamagingRemainingTime = damageSpan; }
  float GetExpectationDamage() const { return damageAmount; }
  bool CanApplyDamage() const { return nextDamagingRemainingTime <= 0; }

  Ref<EffectObject> statusConditionEffect;
  float affectRemainingTime;
  /// Falls below 0 while a due tick waits for invincibility to end.
  float nextDamagingRemainingTime;
  float damageAmount;
  float damageSpan;
};

}  // namespace field
