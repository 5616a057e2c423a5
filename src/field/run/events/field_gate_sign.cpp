#include "field/run/events/field_gate_sign.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/scene/component_type.h"
#include "engine/scene/world.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"
#include "ui/runscreens/hud/field_interaction_panel.h"

namespace field {

REGISTER_COMPONENT(FieldGateSign)

std::optional<float> FieldGateSign::Top() const {
  std::optional<float> top;
  GetNode().Walk(Inactive::Skip, [&top](Node& node) {
    if (!node.GetComponent<Text>()) return;
    if (const auto area = EventSystem::ScreenRect(node)) top = std::max(top.value_or(area->Max().y), area->Max().y);
  });
  return top;
}

void FieldGateSign::AfterFrame() {
  if (!hud) hud = World::FindComponent<ui::FieldInteractionPanel>();
  const auto camera = Camera::Main();
  const auto bar = hud ? hud->TopBarBottom() : std::nullopt;
  const auto top = Top();
  if (!camera || !bar || !top) return;
  // The sign sinks along the camera's own down, so that it only moves down the screen and keeps its place across it:
  // toward the camera it would also spread outward, past the screen's side in a corner.
  const Vector3 down = -camera->GetNode().Up();
  const Vector3 at = GetNode().Position();
  const float pixelsPerUnit = camera->WorldToScreenPoint(at).y - camera->WorldToScreenPoint(at + down).y;
  if (!(pixelsPerUnit > 0)) return;
  const float wanted = std::clamp(drop + (*top - (*bar - Gap)) / pixelsPerUnit, 0.0f, MaxDrop);
  if (std::abs(wanted - drop) < 0.001f) return;
  drop = wanted;
  const auto parent = GetNode().Parent();
  const Vector3 home = parent ? parent->TransformPoint(place) : place;
  GetNode().SetPosition(home + down * drop);
}

}  // namespace field
