/*
 * Binds the switching of the level's nodes to the custom event, so that firing it shows one list
 * and hides the other.
 */
#include "field/run/events/field_custom_event.h"

#include "engine/scene/component_type.h"

namespace field {

REGISTER_COMPONENT(FieldCustomEvent)

void FieldCustomEvent::OnAwake() {
  customEvent.Add([this] { SwitchNodes(); });
}

void FieldCustomEvent::SwitchNodes() const {
  for (const Ref<Node>& shown : show) {
    if (shown) shown->SetActive(true);
  }
  // Runs second, so a node in both lists ends up hidden.
  for (const Ref<Node>& hidden : hide) {
    if (hidden) hidden->SetActive(false);
  }
}

}  // namespace field
