/*
 * Passes enabling, disabling and reshaping on to the shared ColliderSet, and turns each kind's
 * fields into a Solid of world size for it.
 */
#include "engine/physics/collider.h"

#include "engine/physics/collider_set.h"
#include "engine/scene/component_type.h"

namespace engine {

REGISTER_COMPONENT(BoxCollider)
REGISTER_COMPONENT(SphereCollider)
REGISTER_COMPONENT(CapsuleCollider)

void Collider::WhenEnabled() { ColliderSet::Get().Add(*this); }
void Collider::WhenDisabled() { ColliderSet::Get().Remove(*this); }
void Collider::Reshaped() const { ColliderSet::Get().Reshaped(*this); }

Solid BoxCollider::Shape(Vector3 scale) const { return {.halfExtents = size * scale / 2}; }

Solid SphereCollider::Shape(Vector3 scale) const { return {.radius = radius * std::max({scale.x, scale.y, scale.z})}; }

Solid CapsuleCollider::Shape(Vector3 scale) const {
  const float worldRadius = radius * std::max(scale.x, scale.z);
  // Height includes the round ends: radius 0.5 and height 2 leave 0.5. When the ends use up the
  // height, a sphere remains.
  return {.halfExtents = {0, std::max(height * scale.y / 2 - worldRadius, 0.0f), 0}, .radius = worldRadius};
}

}  // namespace engine
