/*
 * Keeps how far a control has sunk and how grey it is, and turns both into a tint for the target
 * graphic. A press or release only sets a flag; the next UpdateLook weighs it against the state of
 * the control and its groups and moves the two numbers. Disabling the control clears flag and
 * numbers at once.
 */
#include "engine/ui/controls/selectable.h"

#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"

namespace engine {
namespace {

constexpr float RiseSeconds = 0.12f;

}  // namespace

bool Selectable::IsInteractable() const {
  // The walk starts at the control's own node, so a group beside it counts too; a disabled group
  // is passed over.
  for (Ref<Node> above = GetNode(); above; above = above->Parent()) {
    const auto group = above->GetComponent<CanvasGroup>();
    if (group && group->IsEnabled() && !group->IsInteractable()) return false;
  }
  return interactable;
}

void Selectable::SetInteractable(bool value) {
  interactable = value;
  if (IsActiveAndEnabled()) UpdateLook(0, IsInteractable());
}

Ref<Graphic> Selectable::TargetGraphic() const {
  return targetGraphic ? Ref<Graphic>(targetGraphic.Get()) : GetComponent<Graphic>();
}

Color Selectable::CurrentTint() const {
  if (transition != Transition::ColorTint) return Color::White;
  return Lerp(Lerp(Color::White, pressedColor, pressDepth), disabledColor, greyness);
}

void Selectable::UpdateLook(float seconds, bool groupsAllow) {
  const bool usable = interactable && groupsAllow;
  // It sinks at once, so that the shortest tap shows.
  const bool isDown = isPressed && usable && transition != Transition::None;
  // A release rises evenly: a frame of 0.03 s takes off 0.03 / 0.12 = 0.25, so depth 1 becomes
  // 0.75 and is 0 after four such frames.
  const float depth = isDown ? 1 : MoveTowards(pressDepth, 0, seconds / RiseSeconds);
  const float grey = !usable && transition == Transition::ColorTint ? 1 : 0;
  if (depth == pressDepth && grey == greyness) return;
  pressDepth = depth;
  greyness = grey;
  ApplyTint();
}

void Selectable::ApplyTint() {
  if (const auto target = TargetGraphic()) target->SetTint(CurrentTint());
}

void Selectable::OnPointerDown(const PointerEvent&) {
  isPressed = true;
  if (IsInteractable()) EventSystem::SetSelected(GetNode());
}

void Selectable::OnPointerUp(const PointerEvent&) { isPressed = false; }

void Selectable::WhenEnabled() { UpdateLook(0, IsInteractable()); }

void Selectable::WhenDisabled() {
  isPressed = false;
  pressDepth = greyness = 0;
  ApplyTint();
}

}  // namespace engine
