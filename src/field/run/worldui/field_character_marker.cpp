/*
 * Keeps a ring at a fixed height and spins it about the vertical axis. `Init` records the rotation
 * that the first `OnUpdate` may have to restore.
 */
#include "field/run/worldui/field_character_marker.h"

#include "engine/scene/component_type.h"

namespace field {

REGISTER_COMPONENT(FieldCharacterMarker)

std::string FieldCharacterMarker::GetMarkerAssetPath(FieldCharacterType characterType) {
  switch (characterType) {
    case FieldCharacterType::Enemy: return EnemyMarkerResourcePath;
    case FieldCharacterType::Ally: return AllyMarkerResourcePath;
    default: return PlayerMarkerResourcePath;
  }
}

void FieldCharacterMarker::Init() {
  prevRotation = GetNode().Rotation();
  isDestroied = false;
}

void FieldCharacterMarker::OnUpdate(float delta) {
  Node& node = GetNode();
  node.SetPosition(node.Position().WithY(MarkerHeight));
  // Undoes the turn that the parent has given the node since the last step, before this step's own
  // spin is added.
  if (isIndependentRotation) node.SetRotation(prevRotation);
  if (rollingSpeed != 0) node.SetRotation(Quaternion::AngleAxis(rollingSpeed * delta, Vector3::Up) * node.Rotation());
  prevRotation = node.Rotation();
}

}  // namespace field
