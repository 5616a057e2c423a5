/*
 * Moves the shadow back to a fixed height at each update, because as a child it has just been
 * carried up or down with its owner.
 */
#include "field/run/pickups/field_circle_shadow.h"

#include "engine/scene/component_type.h"

namespace field {

REGISTER_COMPONENT(FieldCircleShadow)

void FieldCircleShadow::InitSync(Node& owner, float defaultShadowScale) {
  GetNode().SetParent(owner, Keep::Local);
  GetNode().ResetLocalPose();
  shadowObject->SetLocalScale(Vector3::One * defaultShadowScale);
}

void FieldCircleShadow::OnUpdate(float localScale) {
  Node& node = GetNode();
  node.SetPosition(node.Position().WithY(CircleShadowHeight));
  node.SetLocalScale(Vector3::One * localScale);
}

}  // namespace field
