/*
 * Passes a pointer click on to the button's listeners while it is interactable.
 */
#include "engine/ui/controls/button.h"

#include "engine/scene/component_type.h"

namespace engine {

REGISTER_COMPONENT(Button)

void Button::OnPointerClick(const PointerEvent&) {
  if (IsInteractable()) onClick();
}

}  // namespace engine
