#pragma once

#include "engine/scene/node.h"

namespace engine {

/// One finger, or the mouse, from its press to its release. Positions are screen pixels from the lower left.
struct PointerEvent {
  int pointerId = 0;
  Vector2 position;
  Vector2 pressPosition;
  /// The movement since the last event.
  Vector2 delta;
  /// Notches of the wheel; positive is away from the player.
  float scroll = 0;
  /// The graphic's node that is under the pointer now, and the one that was under it at the press.
  Ref<Node> hitNode;
  Ref<Node> pressedNode;
  bool isDragging = false;
};

// A component derives from the handlers of the events that it wants. An event climbs from the node that was hit to the
// first node with an enabled handler for it, and goes to all such handlers on that node.

class PointerDownHandler {
 public:
  virtual void OnPointerDown(const PointerEvent& event) = 0;

 protected:
  ~PointerDownHandler() = default;
};

/// Told on the node that took the press, wherever the pointer is; also when a drag elsewhere takes the pointer over.
class PointerUpHandler {
 public:
  virtual void OnPointerUp(const PointerEvent& event) = 0;

 protected:
  ~PointerUpHandler() = default;
};

/// A press and a release on the same handler.
class PointerClickHandler {
 public:
  virtual void OnPointerClick(const PointerEvent& event) = 0;

 protected:
  ~PointerClickHandler() = default;
};

/// Follows a pressed pointer once it has moved further than the drag threshold.
class DragHandler {
 public:
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent& event) = 0;
  virtual void OnEndDrag(const PointerEvent&) {}
  /// At the press, even when a control further down takes it.
  virtual void OnDragPossible(const PointerEvent&) {}
  /// False to follow the pointer from its first pixel.
  virtual bool WaitsForThreshold() const { return true; }

 protected:
  ~DragHandler() = default;
};

class WheelHandler {
 public:
  virtual void OnWheel(const PointerEvent& event) = 0;

 protected:
  ~WheelHandler() = default;
};

}  // namespace engine
