/*
 * Lifts the element by a fixed offset when the safe area changes, if enabled.
 */
#include "frame/behaviours/under_buffer_pos.h"

#include "engine/device/screen.h"
#include "engine/scene/component_type.h"
#include "engine/scene/rect_transform.h"

namespace frame {

REGISTER_COMPONENT(UnderBufferPos)

void UnderBufferPos::WhenStarted() { initPosition = GetRect().AnchoredPosition(); }

void UnderBufferPos::EachFrame() {
  if (!enableAnchor || Screen::SafeArea() == lastSafeArea) return;
  lastSafeArea = Screen::SafeArea();
  // Counted from the starting position, so repeated changes do not add up.
  GetRect().SetAnchoredPosition(initPosition + Vector2{0, ANDROID_UNDER_BUFFER_SIZE});
}

}  // namespace frame
