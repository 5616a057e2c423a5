/*
 * Pins a panel to the screen's safe area through its anchors, again whenever that area changes.
 */
#include "ui/toolkit/widgets/safe_area_fix.h"

#include "engine/device/screen.h"
#include "engine/scene/component_type.h"
#include "engine/scene/rect_transform.h"

namespace ui {

REGISTER_COMPONENT(SafeAreaFix)

Rect SafeAreaFix::GetSafeArea() { return Screen::SafeArea(); }

void SafeAreaFix::Refresh() {
  if (const Rect area = GetSafeArea(); area != lastSafeArea) ApplySafeArea(area);
}

void SafeAreaFix::ApplySafeArea(const Rect& area) {
  lastSafeArea = area;
  const auto width = static_cast<float>(Screen::Width());
  const auto height = static_cast<float>(Screen::Height());
  // With no size beyond the anchors the panel ends exactly at them: an area from x 50, 900 wide,
  // on a 1000 pixel screen spans 0.05 to 0.95.
  GetRect().SetSizeDelta({});
  GetRect().SetAnchors({area.x / width, area.y / height},
                       {(area.x + area.width) / width, (area.y + area.height) / height});
}

}  // namespace ui
