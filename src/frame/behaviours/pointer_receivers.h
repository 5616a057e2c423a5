/*
 * Forwards the pointer events of an element to callbacks that its owner has handed in. The owner
 * sets them first; each handler then calls its own at once, without checking that one was set.
 */
#pragma once

#include "engine/ui/pointer_event.h"
#include "frame/vocabulary.h"

namespace frame {

/// Hands a click on its element to the screen.
class ClickReceiver : public Component, public PointerClickHandler {
 public:
  void SetClickCallback(Action<> callback) { onClick = std::move(callback); }
  // The event is dropped: the callback learns only that a click happened.
  void OnPointerClick(const PointerEvent&) override { onClick(); }

 private:
  Action<> onClick;
};

/// Hands presses and drags on its element to the screen.
class DragArea : public Component, public DragHandler, public PointerDownHandler, public PointerUpHandler {
 public:
  using Callback = Action<const PointerEvent&>;

  // All five have the same type, so the compiler does not notice two that are swapped.
  void InitDragArea(Callback begin, Callback drag, Callback end, Callback pointerDown, Callback pointerUp);

  void OnBeginDrag(const PointerEvent& event) override { onBeginDragFunc(event); }
  void OnDrag(const PointerEvent& event) override { onDragFunc(event); }
  void OnEndDrag(const PointerEvent& event) override { onEndDragFunc(event); }
  void OnPointerDown(const PointerEvent& event) override { onPointerDownFunc(event); }
  void OnPointerUp(const PointerEvent& event) override { onPointerUpFunc(event); }

 private:
  Callback onBeginDragFunc, onDragFunc, onEndDragFunc, onPointerDownFunc, onPointerUpFunc;
};

}  // namespace frame
