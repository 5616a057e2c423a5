/*
 * Defines three sets of flags in which each member but `None` is one bit of its own, so that a
 * single value can hold several at once: `Forward | Side` is 1 + 4 = 5.
 */
#pragma once

#include "engine/core/flags.h"

namespace data {

/// The directions that an attack goes in. Each "2" is a second strike that way.
enum class AttackDirection {
  None = 0,
  Forward = 1 << 0,
  ForwardSlant = 1 << 1,
  Side = 1 << 2,
  Backward = 1 << 3,
  // A second strike is its first strike's bit shifted left by four (`Side` 4, `Side2` 64), yet it
  // does not contain that bit.
  Forward2 = 1 << 4,
  ForwardSlant2 = 1 << 5,
  Side2 = 1 << 6,
  Backward2 = 1 << 7,
};
FLAG_OPERATORS(AttackDirection)

/// What attacks inflict, and characters suffer.
enum class FieldCharacterStatusCondition {
  None = 0,
  SlipPoison = 1 << 0,
  SlipFire = 1 << 1,
  SlipFreeze = 1 << 2,
  SlipThunder = 1 << 3,
  Slow = 1 << 4,
  Stun = 1 << 5,
};
FLAG_OPERATORS(FieldCharacterStatusCondition)

enum class AttackUniqueSkill {
  None = 0,
  BounceCharacter = 1 << 0,
  BounceWall = 1 << 1,
  PenetrateCharacter = 1 << 2,
  HpAbsorption = 1 << 3,
  WaterSurfaceMovement = 1 << 4,
  // Number N sits at bit N + 4, so 3 is 1 << 7; bit 13 is taken, which ends the run at 8.
  MotionEnhancement1 = 1 << 5,
  MotionEnhancement2 = 1 << 6,
  MotionEnhancement3 = 1 << 7,
  MotionEnhancement4 = 1 << 8,
  MotionEnhancement5 = 1 << 9,
  MotionEnhancement6 = 1 << 10,
  MotionEnhancement7 = 1 << 11,
  MotionEnhancement8 = 1 << 12,
  PenetrateObstacle = 1 << 13,
  HpAbsorptionOfKill = 1 << 14,
  Barrier = 1 << 15,
  ElementBallFire = 1 << 16,
  ElementBallFreeze = 1 << 17,
  ElementBallThunder = 1 << 18,
  ElementBallPoison = 1 << 19,
  ElementBallKnockback = 1 << 20,
  ElementBallSpeed = 1 << 21,
};
FLAG_OPERATORS(AttackUniqueSkill)

}  // namespace data
