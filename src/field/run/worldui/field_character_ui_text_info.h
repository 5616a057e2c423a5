/*
 * Bundles what one floating text has to tell, from which the text widget chooses its words, colour
 * and movement. The constructor sets the kind: a number, a number from a status condition, or a
 * miss or an invalid hit.
 */
#pragma once

#include "field/combat/combat_types.h"

namespace field {

/// What one floating text over a character says.
struct FieldCharacterUITextInfo {
  /// A negative number is damage, a positive one a heal.
  FieldCharacterUITextInfo(bool forEnemy, int signedNumber, bool isCritical = false)
      : number(std::abs(signedNumber)), isCritical(isCritical), forEnemy(forEnemy), isHeal(signedNumber > 0) {}
  FieldCharacterUITextInfo(bool forEnemy, int signedNumber, FieldCharacterStatusCondition condition)
      : FieldCharacterUITextInfo(forEnemy, signedNumber) {
    // Set in the body, as a constructor that delegates cannot initialize members itself.
    statusCondition = condition;
  }
  // Leaves `number` at 0; with either flag set, the widget writes a word instead.
  FieldCharacterUITextInfo(bool forEnemy, bool isMiss, bool isInvalid)
      : forEnemy(forEnemy), isMiss(isMiss), isInvalid(isInvalid) {}

  bool HasStatusCondition() const { return statusCondition != FieldCharacterStatusCondition{}; }
  bool IsSlipPoison() const { return HasFlag(statusCondition, FieldCharacterStatusCondition::SlipPoison); }
  bool IsSlipFire() const { return HasFlag(statusCondition, FieldCharacterStatusCondition::SlipFire); }
  bool IsSlipFreeze() const { return HasFlag(statusCondition, FieldCharacterStatusCondition::SlipFreeze); }
  bool IsSlipThunder() const { return HasFlag(statusCondition, FieldCharacterStatusCondition::SlipThunder); }

  // Holds the size only, the direction being in `isHeal`; a signed 0 counts as damage.
  int number = 0;
  bool isCritical = false;
  bool forEnemy = false;
  FieldCharacterStatusCondition statusCondition{};
  bool isHeal = false;
  bool isMiss = false;
  bool isInvalid = false;
};

}  // namespace field
