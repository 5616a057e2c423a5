/*
 * Declares a selectable control that turns a pointer click into an event.
 */
#pragma once

#include "engine/ui/controls/selectable.h"

namespace engine {

class Button : public Selectable, public PointerClickHandler {
 public:
  Event<> onClick;

  void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace engine
