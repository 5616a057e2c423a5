#pragma once

#include "engine/ui/controls/selectable.h"

namespace engine {

/// Shows which part of a scroll view's content is in view, and drags it. It hides its handle when all is in view.
class ScrollBar final : public Component, public PointerDownHandler, public DragHandler {
 public:
  /// Raised when the player moves it, with a position from 0 (bottom or left) to 1.
  Event<float> onMoved;

  void Show(float position, float shareInView);

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  bool WaitsForThreshold() const override { return false; }

 private:
  float Along(Vector2 vector) const { return vertical ? vector.y : vector.x; }
  /// From 0 to 1 along the track.
  float PointerShare(const PointerEvent& event) const;

  Ref<RectTransform> handle;
  bool vertical = true;
  FIELDS(handle, vertical)

  /// Shares of the track.
  float handleStart = 0, handleLength = 1, grip = 0;
};

/// Moves its content inside its viewport by drag, inertia and the wheel. A disabled one stands still.
class ScrollView : public Component, public DragHandler, public WheelHandler {
 public:
  enum class Movement { Elastic, Clamped };

  /// Raised once in each frame in which the content has moved or changed size, with the normalised position.
  Event<Vector2> onValueChanged;

  Ref<RectTransform> Content() const { return content; }
  Ref<RectTransform> Viewport() const { return viewport; }
  Movement GetMovement() const { return movement; }
  void SetMovement(Movement value) { movement = value; }
  void SetVertical(bool value) { vertical = value; }

  /// 1 is the top and 0 the bottom. Setting it lays the content out first, and stops the movement.
  float VerticalPosition() const { return NormalizedPosition().y; }
  void SetVerticalPosition(float position) { SetPosition(&Vector2::y, position); }
  /// Both axes; on x, 0 is the left end.
  Vector2 NormalizedPosition() const;

  void StopMovement() { velocity = {}; }

  void OnDragPossible(const PointerEvent&) override { StopMovement(); }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(const PointerEvent& event) override;

 protected:
  void WhenCreated() override;
  void WhenDisabled() override;

 private:
  using Axis = float Vector2::*;

  void AfterFrame() override;
  void Coast(float seconds);
  void SetPosition(Axis axis, float position);
  /// How far the content's top left corner lies to the left of and above the viewport's.
  Vector2 Scrolled() const;
  void ScrollTo(Vector2 scrolled);
  /// How far it can be scrolled.
  Vector2 Range() const;
  Vector2 WithinRange(Vector2 scrolled) const;
  std::optional<Vector2> PointerInViewport(const PointerEvent& event) const;

  /// The content is a child of the viewport.
  Ref<RectTransform> viewport, content;
  bool vertical = true;
  bool horizontal = false;
  Movement movement = Movement::Elastic;
  bool inertia = true;
  OptionalRef<ScrollBar> scrollBar;
  FIELDS(viewport, content, vertical, horizontal, movement, inertia, scrollBar)

  std::optional<int> draggingPointer;
  Vector2 dragStartPointer, dragStartScrolled;
  /// In units a second.
  Vector2 velocity;
  Vector2 lastScrolled, lastRange;
};

}  // namespace engine
