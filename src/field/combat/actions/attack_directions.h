#pragma once

#include "field/combat/combat_types.h"

namespace field {

/// The way on the floor from an attacker to its aim; its facing when it stands on that very point.
Vector3 AimDirection(const FieldCharacterController& owner, Vector3 ownerPosition, Vector3 targetPosition);

/// Calls `visit` with the angle, in degrees to the right, of each strike or bullet that these skills add.
template <class Visit>
void ForEachExtraAttackAngle(AttackDirection directions, Visit visit) {
  using enum AttackDirection;
  static constexpr std::pair<AttackDirection, float> Angles[] = {
      {ForwardSlant, 45},
      {ForwardSlant, 315},  //
      {Side, 90},
      {Side, 270},  //
      {Backward, 135},
      {Backward, 225},
      {Backward, 180},  //
      {Forward2, 22.5f},
      {Forward2, 337.5f},  //
      {ForwardSlant2, 67.5f},
      {ForwardSlant2, 292.5f},  //
      {Side2, 115.5f},
      {Side2, 247.5f},  // Uneven by three degrees,
      {Backward2, 157.5f},
      {Backward2, 205.5f},  // and so is this pair.
  };
  for (const auto& [flag, angle] : Angles) {
    if (HasFlag(directions, flag)) visit(angle);
  }
}

}  // namespace field
