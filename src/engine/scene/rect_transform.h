#pragma once

#include <array>

#include "engine/scene/component.h"

namespace engine {

/// The rectangle of an interface node, placed against its parent's by anchors. It keeps the node's local position
/// (that of the pivot, from the parent's pivot) and the anchored position (from the anchors) in step. y is up.
class RectTransform final : public Component {
 public:
  Vector2 AnchorMin() const { return anchorMin; }
  Vector2 AnchorMax() const { return anchorMax; }
  void SetAnchors(Vector2 min, Vector2 max);
  Vector2 Pivot() const { return pivot; }
  void SetPivot(Vector2 value);
  Vector2 AnchoredPosition() const { return anchoredPosition; }
  void SetAnchoredPosition(Vector2 value);
  /// How much larger than the span of its anchors it is; with both anchors at one point, its size.
  Vector2 SizeDelta() const { return sizeDelta; }
  void SetSizeDelta(Vector2 value);

  /// The lower left corner from the lower left anchor, and the upper right corner from the upper right anchor.
  Vector2 OffsetMin() const { return anchoredPosition - sizeDelta * pivot; }
  Vector2 OffsetMax() const { return OffsetMin() + sizeDelta; }
  void SetOffsets(Vector2 min, Vector2 max);

  Vector2 Size() const { return localRect.Size(); }
  /// Sets the actual size, whatever the anchors.
  void SetSize(Vector2 size) { SetSizeDelta(size - AnchorArea().Size()); }
  /// In the node's own space, whose origin is the pivot.
  const Rect& LocalRect() const { return localRect; }
  /// Lower left, upper left, upper right, lower right.
  std::array<Vector3, 4> WorldCorners() const;

  /// Reads a template's short form: see docs/content.md.
  void ReadShortForm(const JsonReader& json);
  void OnAfterDeserialize() { Refresh(); }

 private:
  friend class Node;

  /// What the anchors span, in the parent's space.
  Rect AnchorArea() const;
  void Refresh();
  void FollowLocalPosition();

  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 anchoredPosition;
  Vector2 sizeDelta{100, 100};
  FIELDS(anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta)

  Rect localRect;
};

}  // namespace engine
