#pragma once

#include <optional>

#include "engine/ui/pointer_event.h"

namespace engine {

/// Turns the pointers into events for the interface's handlers. It runs by itself once there is a canvas.
/// Positions are screen pixels from the lower left.
class EventSystem {
 public:
  static void SetDragThreshold(float pixels);

  /// The node of the control that was pressed last, which for an input field means that it has the keyboard.
  static Ref<Node> Selected();
  static void SetSelected(Ref<Node> node);

  /// The node of the topmost graphic that takes pointers there, or none.
  static Ref<Node> HitTest(Vector2 screenPoint);
  /// The node whose handlers a press there would reach, or none.
  static Ref<Node> PressTargetAt(Vector2 screenPoint);
  /// Whether the node itself has an enabled handler of presses or clicks.
  static bool TakesPresses(const Node& node);

  /// The box around a node's rectangle; none unless it has one and stands below a canvas.
  static std::optional<Rect> ScreenRect(const Node& node);
  /// The same, cut by masks and the screen; none when it is inactive, faded out or cut away.
  static std::optional<Rect> VisibleRect(const Node& node);

  /// Whether it is active and no canvas group above it fades it, so that a finger that comes down on it may press it.
  static bool IsShown(const Node& node);

  /// Where a screen point meets the plane of a node below a canvas, in the node's own space.
  static std::optional<Vector2> ScreenToLocal(const Node& node, Vector2 screenPoint);

  /// Called by canvases.
  static void Start();
};

}  // namespace engine
