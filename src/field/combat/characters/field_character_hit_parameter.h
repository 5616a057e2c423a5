#pragma once

#include "field/combat/combat_types.h"

namespace field {

/// One resolved hit, on its way from the battle to the defender's controller.
struct FieldCharacterHitParameter {
  FieldCharacterHitParameter(int amount, bool isCritical, float knockback, Vector3 hitDirection)
      : amount(amount), isCritical(isCritical), knockbackPower(knockback), hitDirection(hitDirection) {}

  void SetUniqueHitId(int id, float cooldownTime) {
    uniqueHitId = id;
    sameHitCooldownTime = cooldownTime;
  }

  /// The damages are those of one tick, before the defender's resistance.
  void SetConditionInfo(FieldCharacterStatusCondition conditions, float poisonDamage, float fireDamage,
                        float freezeDamage, float thunderDamage) {
    applyConditions = conditions;
    expectationPoisonDamage = poisonDamage;
    expectationFireDamage = fireDamage;
    expectationFreezeDamage = freezeDamage;
    expectationThunderDamage = thunderDamage;
  }

  int uniqueHitId = 0;
  float sameHitCooldownTime = 0;
  int amount;
  bool isCritical;
  float knockbackPower;
  Vector3 hitDirection;
  FieldCharacterStatusCondition applyConditions{};
  float expectationPoisonDamage = 0;
  float expectationFireDamage = 0;
  float expectationFreezeDamage = 0;
  float expectationThunderDamage = 0;
};

}  // namespace field
