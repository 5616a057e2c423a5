#include "field/run/worldui/field_object_ui_following_text.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/component_type.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/text.h"

namespace field {

REGISTER_COMPONENT(FieldObjectUIFollowingText)

void FieldObjectUIFollowingText::Init(Ref<Node> followObject, std::string_view text) {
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
  const float reach = std::max(0.0f, halfScreen - ScreenMargin - halfText);
  at.x = std::clamp(at.x, -reach, reach);
  rect.SetAnchoredPosition(at);
}

void FieldObjectUIFollowingText::KeepClearOf(const Rect& area) {
  const auto layer = GetNode().Parent();
  if (!layer || !layer->GetRect()) return;
  RectTransform& rect = GetRect();
  const Vector2 at = rect.AnchoredPosition();
  const Vector2 half{std::min(textMesh->PreferredWidth(), rect.Size().x) / 2,
                     std::min(textMesh->PreferredHeight(), rect.Size().y) / 2};
  if (!Rect::Between(at - half, at + half).Overlaps(area)) return;
  const float above = area.Max().y + ScreenMargin + half.y;
  const float top = layer->GetRect()->Size().y / 2 - ScreenMargin - half.y;
  rect.SetAnchoredPosition({at.x, above <= top ? above : area.y - ScreenMargin - half.y});
}

void FieldObjectUIFollowingText::SetTransparency(float alpha) { textMesh->SetAlpha(alpha); }

}  // namespace field
