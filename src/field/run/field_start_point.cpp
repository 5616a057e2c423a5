/*
 * Finds the start marker of the loaded level by its tag, and gives null when no node carries it.
 */
#include "field/run/field_start_point.h"

#include "engine/scene/component_type.h"
#include "engine/scene/world.h"

namespace field {

REGISTER_COMPONENT(FieldStartPoint)

Ref<FieldStartPoint> FieldStartPoint::FindStartPoint() {
  const auto marker = World::FindWithTag(PrefabName);
  return marker ? marker->GetComponent<FieldStartPoint>() : nullptr;
}

}  // namespace field
