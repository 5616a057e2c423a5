/*
 * Registers a component whose behaviour comes wholly from its base, GameSceneTransition.
 */
#include "ui/toolkit/transitions/switch_field_transition.h"

#include "engine/scene/component_type.h"
#include "engine/ui/image.h"

namespace ui {

REGISTER_COMPONENT(SwitchFieldTransition)

}  // namespace ui
