/*
 * Flattens the line to the target before normalizing it, so height neither tilts nor shortens the
 * aim; the facing used instead is flattened too.
 */
#include "field/combat/actions/attack_directions.h"

#include "field/combat/characters/field_character_controller.h"

namespace field {

Vector3 AimDirection(const FieldCharacterController& owner, Vector3 ownerPosition, Vector3 targetPosition) {
  const Vector3 toTarget = (targetPosition - ownerPosition).WithY(0).Normalized();
  return toTarget != Vector3::Zero ? toTarget : owner.GetControlCharacterDirection().WithY(0).Normalized();
}

}  // namespace field
