/*
 * Maps a value between two bounds to a share of a track, and a point on the track back to a value.
 * The setters and the pointer all end in SetValueWithoutNotify, which brings the value into range
 * and moves the handle and fill; SetValue adds the event around it.
 */
#include "engine/ui/controls/slider.h"

#include "engine/scene/component_type.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"

namespace engine {

REGISTER_COMPONENT(Slider)

void Slider::SetValue(float newValue) {
  const float before = value;
  SetValueWithoutNotify(newValue);
  // The value is compared after rounding and clamping: from 3, with whole numbers, 3.2 becomes 3
  // again and nobody is told.
  if (value != before) onValueChanged(value);
}

void Slider::SetValueWithoutNotify(float newValue) {
  if (wholeNumbers) newValue = std::round(newValue);
  value = std::isnan(newValue) ? minValue : std::max(minValue, std::min(newValue, maxValue));
  ShowValue();
}

void Slider::SetRange(float min, float max) {
  minValue = min;
  maxValue = max;
  SetValue(value);
}

void Slider::SetWholeNumbers(bool whole) {
  wholeNumbers = whole;
  SetValue(value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Selectable::OnPointerDown(event);
  OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
  if (!IsInteractable()) return;
  // The handle's anchors are shares of its parent, so the pointer is measured there: with bounds
  // 10 and 20, a quarter of the way along gives 12.5.
  const Node& track = handle ? *handle->GetNode().Parent() : GetNode();
  const auto point = EventSystem::ScreenToLocal(track, event.position);
  if (point) SetValue(Lerp(minValue, maxValue, track.GetRect()->LocalRect().ShareOf(*point).x));
}

void Slider::ShowValue() {
  const float share = NormalizedValue();
  if (handle) handle->SetAnchors({share, handle->AnchorMin().y}, {share, handle->AnchorMax().y});
  if (!fill) return;
  const auto image = fill->GetComponent<Image>();
  if (image && image->GetFill() != Image::Fill::None) return image->SetFillAmount(share);
  fill->SetAnchors(fill->AnchorMin(), {share, fill->AnchorMax().y});
}

}  // namespace engine
