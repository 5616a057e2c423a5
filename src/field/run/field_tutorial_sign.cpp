/*
 * Updates the tutorial sign each frame: its advice changes once, after the camp event, and its
 * board fades by how close the gate labels are on screen. GateSigns caches the labels, NearestGate
 * keeps the closest grade among them, and GiveWayToTheGates turns that grade into alpha.
 */
#include "field/run/field_tutorial_sign.h"

#include <algorithm>

#include "data/rules/run/local_logic_field.h"
#include "engine/scene/component_type.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"
#include "field/run/events/field_next_floor_point.h"
#include "field/run/field_manager.h"
#include "frame/localize/localize_text_id.h"

namespace field {

REGISTER_COMPONENT(FieldTutorialSign)

FieldTutorialSign::GateDistance FieldTutorialSign::DistanceOf(const Rect& board, const Rect& sign, float clearance) {
  if (board.Overlaps(sign)) return GateDistance::Under;
  return board.Grown(clearance).Overlaps(sign) ? GateDistance::Near : GateDistance::Clear;
}

void FieldTutorialSign::EachFrame() {
  // Sought again each frame until it is found; the fading does not depend on it.
  if (!run) run = World::FindComponent<FieldManager>();
  if (run) MoveOnAfterCamp(*run);
  GiveWayToTheGates();
}

void FieldTutorialSign::MoveOnAfterCamp(const FieldManager& field) {
  if (hasMovedOn || !hint || !field.LocalLogicFieldInfoData()->IsCampEventCompleted()) return;
  hasMovedOn = true;
  hint->SetTextId(afterCampTextId);
}

void FieldTutorialSign::GiveWayToTheGates() {
  if (!board) return;
  const GateDistance gate = NearestGate();
  // A sign that has already reached the board leaves no time for a fade.
  if (gate == GateDistance::Under) return board->SetAlpha(0);
  // At 0.2 seconds, a frame of 0.05 moves alpha by 0.25, so a full fade takes four frames. A
  // duration of 0 or less jumps at once.
  const float step = fadeSeconds > 0 ? Time::Delta() / fadeSeconds : 1;
  board->SetAlpha(MoveTowards(board->Alpha(), gate == GateDistance::Clear ? 1 : 0, step));
}

FieldTutorialSign::GateDistance FieldTutorialSign::NearestGate() {
  const auto shown = EventSystem::ScreenRect(board->GetNode());
  const auto canvas = board->GetNode().GetComponentInParent<Canvas>();
  if (!shown || !canvas) return GateDistance::Clear;
  // Layout units become screen pixels: 40 at a scale of 1.5 is 60.
  const float pixels = clearance * canvas->ScaleFactor();
  GateDistance nearest = GateDistance::Clear;
  for (const Ref<Text>& sign : GateSigns()) {
    const auto area =
        sign && sign->GetNode().IsActiveInHierarchy() ? EventSystem::ScreenRect(sign->GetNode()) : std::nullopt;
    // The maximum is the closest grade because the enum runs from Clear to Under.
    if (area) nearest = std::max(nearest, DistanceOf(*shown, *area, pixels));
  }
  return nearest;
}

const std::vector<Ref<Text>>& FieldTutorialSign::GateSigns() {
  const bool anyLeft = std::ranges::any_of(gateSigns, [](const Ref<Text>& sign) { return bool(sign); });
  // Without the stamp, a level that has no gate labels would be searched every frame.
  if (anyLeft || gatesSoughtAt == World::Get().TreeStamp()) return gateSigns;
  gatesSoughtAt = World::Get().TreeStamp();
  gateSigns.clear();
  for (const auto& gate : FieldNextFloorPoint::FindAllNextFloorPoint()) {
    for (const auto& text : gate->GetNode().GetComponentsInChildren<Text>(Inactive::Include)) gateSigns.push_back(text);
  }
  return gateSigns;
}

}  // namespace field
