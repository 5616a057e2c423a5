#include "ui/toolkit/transitions/switch_field_transition.h"

namespace ui {

REGISTER_COMPONENT(SwitchFieldTransition)

}  // namespace ui
