/*
 * Places a label over its node's converted position, then slides it sideways into the screen.
 * KeepClearOf and StepBy shift it afterwards, and their shifts last only until the next placing.
 * The arithmetic counts from the layer's middle and takes the label's position as its centre.
 */
#include "field/run/worldui/field_object_ui_following_text.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/component_type.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/text.h"

namespace field {

REGISTER_COMPONENT(FieldObjectUIFollowingText)

void FieldObjectUIFollowingText::Init(Ref<Node> followObject, std::string_view text) {
  // Set first, because Follow places the label at once and the clamping there measures this text.
  textMesh->SetText(text);
  Follow(followObject);
}

void FieldObjectUIFollowingText::PlaceOver(Vector3 worldPos) {
  GetNode().SetPosition(convertPositionFunc(worldPos));
  KeepWithinScreen();
}

void FieldObjectUIFollowingText::KeepWithinScreen() {
  const auto layer = GetNode().Parent();
  if (!layer || !layer->GetRect()) return;
  RectTransform& rect = GetRect();
  const float halfScreen = layer->GetRect()->Size().x / 2;
  Vector2 at = rect.AnchoredPosition();
  const float halfText = std::min(textMesh->PreferredWidth(), rect.Size().x) / 2;
  // The label of an item out of sight goes with it, once no part of it would show.
  if (std::abs(at.x) - halfText > halfScreen) return;
  // With a half screen of 640 and a half text of 100 the reach is 524, so a label at 600 moves to
  // 524. Text too wide for the screen gets a reach of zero and is centred.
  const float reach = std::max(0.0f, halfScreen - ScreenMargin - halfText);
  at.x = std::clamp(at.x, -reach, reach);
  rect.SetAnchoredPosition(at);
}

void FieldObjectUIFollowingText::KeepClearOf(const Rect& area) {
  const auto layer = GetNode().Parent();
  if (!layer || !layer->GetRect()) return;
  const Rect shown = Area();
  if (!shown.Overlaps(area)) return;
  const float halfHeight = shown.height / 2;
  const float above = area.Max().y + ScreenMargin + halfHeight;
  const float top = layer->GetRect()->Size().y / 2 - ScreenMargin - halfHeight;
  // For an area from -50 to 50 and a text 40 high, the centre goes to 86, or to -86 if 86 is over
  // the limit.
  GetRect().SetAnchoredPosition({shown.Center().x, above <= top ? above : area.y - ScreenMargin - halfHeight});
}

Rect FieldObjectUIFollowingText::Area() const {
  const RectTransform& rect = GetRect();
  const Vector2 at = rect.AnchoredPosition();
  const Vector2 half{std::min(textMesh->PreferredWidth(), rect.Size().x) / 2,
                     std::min(textMesh->PreferredHeight(), rect.Size().y) / 2};
  return Rect::Between(at - half, at + half);
}

std::optional<Rect> FieldObjectUIFollowingText::Room() const {
  const auto layer = GetNode().Parent();
  if (!layer || !layer->GetRect()) return std::nullopt;
  const Vector2 half = layer->GetRect()->Size() / 2;
  const Rect screen = Rect::Between(-half, half);
  const Rect shown = Area();
  if (!shown.Overlaps(screen)) return std::nullopt;
  const Vector2 margin{ScreenMargin, ScreenMargin};
  // The union keeps a label that already crosses a margin inside its own room.
  return Rect::Between(margin - half, half - margin).Union(shown);
}

void FieldObjectUIFollowingText::StepBy(Vector2 move) {
  GetRect().SetAnchoredPosition(GetRect().AnchoredPosition() + move);
}

void FieldObjectUIFollowingText::SetTransparency(float alpha) { textMesh->SetAlpha(alpha); }

}  // namespace field
