/*
 * Adds a long press and a shared tint to a button. A press stores the moment at which it turns
 * long, and EachFrame compares that with the real clock, raises onLongPress and ends the press.
 * The same frame step passes the button's tint or its disabled look on to the graphics collected
 * at the start.
 */
#include "ui/toolkit/button_extention.h"

#include "engine/scene/component_type.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"

namespace ui {

REGISTER_COMPONENT(ButtonExtention)

void ButtonExtention::BindInnerComponents() {
  if (std::exchange(isBound, true)) return;
  targets = GetComponentsInChildren<Graphic>();
  if (GetTransition() != Transition::ColorTint) return;
  // Under ColorTint the graphics on the button's own node drop out, so SetColor reaches only those
  // below it.
  std::erase_if(targets, [this](const Ref<Graphic>& graphic) { return &graphic->GetNode() == &GetNode(); });
}

void ButtonExtention::SetColor(Color setColor) {
  for (const auto& target : targets) {
    if (target) target->SetTint(setColor);
  }
}

void ButtonExtention::OnPointerDown(const PointerEvent& event) {
  Button::OnPointerDown(event);
  pressed = true;
  if (callEventFirstPress) onLongPress();
  nextTime = Time::RealNow() + intervalAction;
}

void ButtonExtention::OnPointerUp(const PointerEvent& event) {
  Button::OnPointerUp(event);
  pressed = false;
}

void ButtonExtention::WhenDisabled() {
  Button::WhenDisabled();
  // The release will not reach it, and a pooled icon must not come back held.
  pressed = false;
}

void ButtonExtention::EachFrame() {
  if (pressed && nextTime < Time::RealNow()) {
    // Cleared before the event, so that one hold counts once: pressed at 10.0 with an interval of
    // 0.7, it fires in the first frame after 10.7.
    pressed = false;
    nextTime = Time::RealNow() + intervalAction;
    onLongPress();
    EventSystem::SetSelected(nullptr);
  }
  if (GetTransition() == Transition::ColorTint && TargetGraphic()) SetColor(CurrentTint());
  // Runs each frame, so under Animation a colour set from outside is soon overwritten.
  if (GetTransition() == Transition::Animation) IsInteractable() ? ResetColor() : DisableColor();
}

}  // namespace ui
