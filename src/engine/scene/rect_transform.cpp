/*
 * Computes an interface node's rectangle from its parent's rectangle, its anchors, pivot, anchored
 * position and size. The setters store their values and call Refresh, which writes the node's
 * local position and passes a changed size on to the children. FollowLocalPosition goes the other
 * way when the node itself is moved.
 */
#include "engine/scene/rect_transform.h"

#include <algorithm>

#include "engine/scene/component_type.h"

namespace engine {

REGISTER_COMPONENT(RectTransform)

namespace {

struct AnchorPreset {
  std::string_view name;
  Vector2 min, max;
};

// Anchors are fractions of the parent's rectangle, with y up. Where min and max differ on an axis,
// the rectangle stretches with the parent: "fill-top" spans the full width at the top edge.
constexpr AnchorPreset AnchorPresets[] = {
    {"center", {0.5f, 0.5f}, {0.5f, 0.5f}}, {"top", {0.5f, 1}, {0.5f, 1}},
    {"bottom", {0.5f, 0}, {0.5f, 0}},       {"left", {0, 0.5f}, {0, 0.5f}},
    {"right", {1, 0.5f}, {1, 0.5f}},        {"top-left", {0, 1}, {0, 1}},
    {"top-right", {1, 1}, {1, 1}},          {"bottom-left", {0, 0}, {0, 0}},
    {"bottom-right", {1, 0}, {1, 0}},       {"fill", {0, 0}, {1, 1}},
    {"fill-top", {0, 1}, {1, 1}},           {"fill-middle", {0, 0.5f}, {1, 0.5f}},
    {"fill-bottom", {0, 0}, {1, 0}},        {"fill-left", {0, 0}, {0, 1}},
    {"fill-center", {0.5f, 0}, {0.5f, 1}},  {"fill-right", {1, 0}, {1, 1}},
};

struct ShortForm {
  std::string anchor = "center";
  std::optional<Vector2> anchorMin, anchorMax, pivot;
  Vector2 at;
  Vector2 size;
  /// Left, top, right, bottom.
  std::array<float, 4> margin{};
  FIELDS(anchor, anchorMin, anchorMax, pivot, at, size, margin)
};

}  // namespace

void RectTransform::ReadShortForm(const JsonReader& json) {
  ShortForm form;
  json.IsText() ? ReadValue(json, form.anchor) : ReadValue(json, form);
  const auto preset = std::find_if(std::begin(AnchorPresets), std::end(AnchorPresets),
                                   [&form](const AnchorPreset& p) { return p.name == form.anchor; });
  if (preset == std::end(AnchorPresets)) throw JsonError("unknown anchor \"" + form.anchor + "\"");

  anchorMin = form.anchorMin.value_or(preset->min);
  anchorMax = form.anchorMax.value_or(preset->max);
  // The pivot defaults to the middle of the preset's anchors, even if the form overrides those:
  // (0, 1) for "top-left", (0.5, 0.5) for "fill".
  pivot = form.pivot.value_or((preset->min + preset->max) / 2);
  anchoredPosition = form.at;
  sizeDelta = form.size;
  const auto [left, top, right, bottom] = form.margin;
  // Needs the fields above, which the offsets are computed from. Margins push the edges inwards:
  // offsets of 0 with a margin of 10 all round become (10, 10) and (-10, -10), a size delta of
  // (-20, -20).
  SetOffsets(OffsetMin() + Vector2{left, bottom}, OffsetMax() - Vector2{right, top});
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  anchorMin = min;
  anchorMax = max;
  Refresh();
}

void RectTransform::SetPivot(Vector2 value) {
  pivot = value;
  Refresh();
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
  anchoredPosition = value;
  Refresh();
}

void RectTransform::SetSizeDelta(Vector2 value) {
  sizeDelta = value;
  Refresh();
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
  sizeDelta = max - min;
  anchoredPosition = min + sizeDelta * pivot;
  Refresh();
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
  const Vector2 min = localRect.Min();
  const Vector2 max = localRect.Max();
  const Matrix& toWorld = GetNode().LocalToWorld();
  return {toWorld.TransformPoint({min.x, min.y}), toWorld.TransformPoint({min.x, max.y}),
          toWorld.TransformPoint({max.x, max.y}), toWorld.TransformPoint({max.x, min.y})};
}

Rect RectTransform::AnchorArea() const {
  const Node* parent = GetNode().parent;
  if (!parent || !parent->rect) return {};
  const Rect& outer = parent->rect->localRect;
  // An outer rectangle from (-100, -50) of size (200, 100) with anchors (0, 1) and (1, 1) gives a
  // minimum of (-100, 50) and a size of (200, 0).
  const Vector2 min = outer.Min() + outer.Size() * anchorMin;
  const Vector2 size = outer.Size() * (anchorMax - anchorMin);
  return {min.x, min.y, size.x, size.y};
}

void RectTransform::Refresh() {
  Node& self = GetNode();
  const Rect area = AnchorArea();
  const Vector2 position = area.Min() + area.Size() * pivot + anchoredPosition;
  if (position != self.localPosition.XY()) {
    // Written directly, because SetLocalPosition would derive the anchored position back from it.
    self.localPosition = {position.x, position.y, self.localPosition.z};
    self.MarkMoved();
  }

  const Vector2 size = area.Size() + sizeDelta;
  const Rect resized{-size.x * pivot.x, -size.y * pivot.y, size.x, size.y};
  // Children are laid out against this rectangle alone, so the recursion stops where it stays the
  // same.
  if (resized == localRect) return;
  localRect = resized;
  for (const auto& child : self.children) {
    if (child->rect) child->rect->Refresh();
  }
}

void RectTransform::FollowLocalPosition() {
  const Rect area = AnchorArea();
  anchoredPosition = GetNode().localPosition.XY() - (area.Min() + area.Size() * pivot);
}

}  // namespace engine
