/*
 * Registers both components and stores the drag callbacks.
 */
#include "frame/behaviours/pointer_receivers.h"

#include "engine/scene/component_type.h"

namespace frame {

REGISTER_COMPONENT(ClickReceiver)
REGISTER_COMPONENT(DragArea)

void DragArea::InitDragArea(Callback begin, Callback drag, Callback end, Callback pointerDown, Callback pointerUp) {
  // Replaces all five together; a later call drops the earlier set.
  onBeginDragFunc = std::move(begin);
  onDragFunc = std::move(drag);
  onEndDragFunc = std::move(end);
  onPointerDownFunc = std::move(pointerDown);
  onPointerUpFunc = std::move(pointerUp);
}

}  // namespace frame
