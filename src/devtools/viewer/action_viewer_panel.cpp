/*
 * Turns taps and drags into calls on ActionViewerMain and shows the current choice as text. The
 * chosen character and action index are kept here, while the chosen sequence is stored by the
 * viewer for each character and so survives a change of tab. Pointer events only update the
 * stick's state; EachFrame passes that state on as movement and then refreshes the buttons and
 * texts.
 */
#include "devtools/viewer/action_viewer_panel.h"

#include <fmt/format.h>

#include "data/master/rows/actions.h"
#include "devtools/viewer/action_viewer_main.h"
#include "devtools/viewer/viewer_character_controller.h"
#include "engine/scene/component_type.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/text.h"

namespace devtools {

REGISTER_COMPONENT(ActionViewerPanel)

namespace {

using Slot = ActionViewerMain::Slot;

// A tab's position is an index into this array, so characterTabs must follow the same order and
// hold no more entries than this.
constexpr Slot Slots[] = {Slot::Hero, Slot::Ally, Slot::Enemy};

/// Counts round within `count`.
int Wrap(int index, int count) { return count > 0 ? ((index % count) + count) % count : 0; }

}  // namespace

void ActionViewerPanel::WhenStarted() {
  for (int slot = 0; slot < std::ssize(characterTabs); ++slot) {
    // The event fires for the tab that goes off as well, and only the one that goes on may choose.
    // The slot is captured by value because the loop variable is gone when the event comes.
    characterTabs[slot]->onValueChanged.Add(Bind([this, slot](bool isOn) {
      if (isOn) Choose(slot);
    }));
  }
  previousSequence->onClick.Add(Bind([this] { StepSequence(-1); }));
  nextSequence->onClick.Add(Bind([this] { StepSequence(1); }));
  previousAction->onClick.Add(Bind([this] { StepAction(-1); }));
  nextAction->onClick.Add(Bind([this] { StepAction(1); }));
  playButton->onClick.Add(Bind(&ActionViewerPanel::Play));
  ShowStick(std::nullopt);
}

Ref<ViewerCharacterController> ActionViewerPanel::Chosen() const { return viewer->Controller(Slots[chosenSlot]); }

int ActionViewerPanel::ChosenSequence() const { return viewer->Info(Slots[chosenSlot]).actionSequenceListIndex; }

// The action index restarts at 0, since it belonged to another character's sequence.
void ActionViewerPanel::Choose(int slot) {
  chosenSlot = slot;
  actionIndex = 0;
}

void ActionViewerPanel::StepSequence(int by) {
  const auto controller = Chosen();
  if (!controller) return;
  // Wraps at both ends: with 5 sequences, a step back from 0 gives ((-1 % 5) + 5) % 5 = 4. With no
  // sequences the result is 0.
  viewer->ChooseSequence(Slots[chosenSlot], Wrap(ChosenSequence() + by, controller->GetActionSequenceListCount()));
  actionIndex = 0;
}

void ActionViewerPanel::StepAction(int by) {
  const auto controller = Chosen();
  if (!controller) return;
  actionIndex = Wrap(actionIndex + by, controller->GetActionListCount(ChosenSequence()));
}

void ActionViewerPanel::Play() { viewer->PlayAction(Chosen(), ChosenSequence(), actionIndex); }

void ActionViewerPanel::EachFrame() {
  // Sent each frame because a finger held still produces no drag events. After a touch the power
  // stays 0 until the first drag, so a mere tap moves nobody.
  if (stickPointerId && stickPower > 0) viewer->MoveInput(stickDirection, stickPower);
  Refresh();
}

void ActionViewerPanel::Refresh() {
  const auto controller = Chosen();
  const bool isReady = viewer->IsInitialized() && controller;
  for (const auto& button : {previousSequence, nextSequence, previousAction, nextAction, playButton}) {
    button->SetInteractable(isReady);
  }
  if (!isReady) {
    sequenceText->SetText("-");
    actionText->SetText("-");
    return;
  }
  const int sequence = ChosenSequence();
  const auto& sequences = controller->ActionSequenceList();
  // The stored index can lie past the end, for example 0 with an empty list. The id is then shown
  // as 0 and the list is not read.
  const bool hasSequence = sequence < std::ssize(sequences);
  const int sequenceId = hasSequence ? sequences[sequence]->GetMasterId() : 0;
  // Indices count from 0 but are shown from 1: index 0 of 4 sequences reads "1 / 4", followed by
  // the master id.
  sequenceText->SetText(fmt::format("{} / {}   #{}", sequence + 1, sequences.size(), sequenceId));
  const int actionCount = controller->GetActionListCount(sequence);
  const int actionId = hasSequence && actionIndex < actionCount ? sequences[sequence]->masterActionIds[actionIndex] : 0;
  actionText->SetText(fmt::format("{} / {}   #{}", actionIndex + 1, std::max(actionCount, 0), actionId));
}

void ActionViewerPanel::OnPointerDown(const PointerEvent& event) {
  // The first finger on the pad owns the stick until it is lifted; further fingers are ignored.
  if (event.hitNode != pad || stickPointerId) return;
  stickPointerId = event.pointerId;
  // Dividing by the canvas scale turns screen pixels into layout units: at a scale of 2, a touch
  // at x = 300 puts the ring at 150.
  ShowStick(event.position / stickRing->GetNode().GetComponentInParent<Canvas>()->ScaleFactor());
}

void ActionViewerPanel::OnPointerUp(const PointerEvent& event) {
  // An empty stickPointerId is unequal to any id, so this also returns when no finger holds the
  // stick.
  if (event.pointerId != stickPointerId) return;
  stickPointerId.reset();
  stickPower = 0;
  ShowStick(std::nullopt);
  viewer->MoveInputEnd();
}

void ActionViewerPanel::OnDrag(const PointerEvent& event) {
  if (event.pointerId != stickPointerId) return;
  const Vector2 finger = event.position / stickRing->GetNode().GetComponentInParent<Canvas>()->ScaleFactor();
  const Vector2 ring = stickRing->AnchoredPosition();
  stickDirection = (finger - ring).Normalized();
  // Power grows with distance up to StickReach: 30 units from the centre give 30 / 75 = 0.4, and
  // 150 units give 1. The knob follows the finger but stops at 75 units.
  stickPower = Clamp01(Distance(finger, ring) / StickReach);
  stickKnob->SetAnchoredPosition(ring + stickDirection * std::min(Distance(finger, ring), StickReach));
}

// No value hides the stick; a position shows it there with the knob centred on the ring.
void ActionViewerPanel::ShowStick(std::optional<Vector2> at) {
  stickRing->GetNode().SetActive(at.has_value());
  stickKnob->GetNode().SetActive(at.has_value());
  if (!at) return;
  stickRing->SetAnchoredPosition(*at);
  stickKnob->SetAnchoredPosition(*at);
}

}  // namespace devtools
