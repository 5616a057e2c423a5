#pragma once

#include <optional>

#include "engine/render/drawable.h"
#include "engine/scene/rect_transform.h"

namespace engine {

class CanvasContent;

/// Shows the graphics below it, in sibling order, and lets pointers reach them. A canvas inside another is a part of
/// the outermost one, the root, and matters only for its own sort order and for being switched off.
class Canvas final : public Drawable {
 public:
  enum class Mode {
    /// Sizes and places its node to fill its camera's view. Without a camera it lies over everything, and its world
    /// coordinates are screen pixels.
    Screen,
    /// Stays where its node is, and is drawn by the cameras that see its layer. Takes no pointers.
    World,
  };

  Canvas();
  ~Canvas() override;

  Canvas& RootCanvas();
  Mode GetMode() const { return mode; }
  const Ref<Camera>& GetCamera() const { return camera; }
  void SetCamera(Ref<Camera> value);

  /// Among the canvases of one camera, a higher order draws later and is hit first.
  int SortOrder() const { return sortOrder; }
  void SetSortOrder(int value);
  /// Whether a nested canvas uses its own sort order, and escapes the masks above it.
  bool OverridesSorting() const { return overrideSorting; }
  void SetOverrideSorting(bool value);

  /// Screen pixels per layout unit.
  float ScaleFactor();
  /// The box around a rectangle of this canvas, in screen pixels.
  Rect ScreenRectOf(const RectTransform& rect);
  /// Where a screen point meets the plane of a node of this canvas, in that node's space. None when it is seen edge on.
  std::optional<Vector2> ScreenToLocal(const Node& node, Vector2 screenPoint);

  /// Follows the screen and the camera now. The engine does so each frame, before layout.
  void FitToView();

  void Enqueue(DrawPass& pass) override;
  void Draw(const DrawPass& pass, int part) override;
  bool DrawsInPieces() const override { return true; }
  void DrawPieces(const DrawPass& pass, int part, std::size_t begin, std::size_t end) override;
  bool Describe(const DrawPass& pass, int part, DrawRecord& record) const override;

 private:
  friend class CanvasSystem;

  void WhenCreated() override;
  void WhenEnabled() override;
  /// `FitToView` for one that is known to be a root.
  void FitAsRoot();
  float ScaleAsRoot() const;
  Vector2 ViewSize() const;
  /// The camera through which it is seen, or none for an overlay.
  Ref<Camera> Viewer() const;

  Mode mode = Mode::Screen;
  OptionalRef<Camera> camera;
  /// How far in front of its camera it stands.
  float planeDistance = 10;
  int sortOrder = 0;
  bool overrideSorting = false;
  FIELDS(mode, camera, planeDistance, sortOrder, overrideSorting)

  /// Only a root has any.
  std::unique_ptr<CanvasContent> content;
};

/// Beside a root canvas: scales it, so that layouts are written for one resolution.
class CanvasScaler final : public Component {
 public:
  void SetReferenceResolution(Vector2 value) { referenceResolution = value; }
  /// 0 matches the width and 1 the height.
  void SetMatch(float value) { match = value; }

  float ScaleFor(Vector2 screenSize) const;

 private:
  Vector2 referenceResolution{720, 1280};
  float match = 0;
  FIELDS(referenceResolution, match)
};

/// Fades, greys or lets pointers through everything at and below its node.
class CanvasGroup final : public Component {
 public:
  float Alpha() const { return alpha; }
  void SetAlpha(float value) { alpha = Clamp01(value); }
  bool IsInteractable() const { return interactable; }
  void SetInteractable(bool value) { interactable = value; }
  /// True even at alpha 0, unless its template switches that off.
  bool BlocksPointers() const { return blocksPointers; }

 private:
  float alpha = 1;
  bool interactable = true;
  bool blocksPointers = true;
  FIELDS(alpha, interactable, blocksPointers)
};

/// Cuts the graphics at and below its node, and their hits, to its rectangle.
class RectMask final : public Component {};

}  // namespace engine
