/*
 * Collects the level's landmarks by searching the world on each call, keeping no list.
 */
#include "field/run/events/field_landmark.h"

#include "engine/scene/component_type.h"
#include "engine/scene/world.h"

namespace field {

REGISTER_COMPONENT(FieldLandmark)

std::vector<Ref<FieldLandmark>> FieldLandmark::FindAllLandmark() { return World::FindComponents<FieldLandmark>(); }

}  // namespace field
