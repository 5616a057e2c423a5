#pragma once

#include "ui/toolkit/icons/ui_icon.h"

/// How screens get and return icons. One comes centred in its parent, without its number and with its button off, and
/// takes the parent's size when both width and height are 0. There is none for an id without a row.
namespace ui::IconResource {

Ref<UIIcon> GetUIIcon(Ref<Node> parent, int iconId, int width, int height, bool tryPool, bool tryCreate);

/// A ready one, or else a new one.
inline Ref<UIIcon> CreateIconTryPool(Ref<Node> parent, int iconId, int width = 0, int height = 0) {
  return GetUIIcon(parent, iconId, width, height, /*tryPool=*/true, /*tryCreate=*/true);
}

/// A ready one, or none.
inline Ref<UIIcon> CreateIconByPool(Ref<Node> parent, int iconId, int width = 0, int height = 0) {
  return GetUIIcon(parent, iconId, width, height, /*tryPool=*/true, /*tryCreate=*/false);
}

/// Always a new one.
inline Ref<UIIcon> CreateIcon(Ref<Node> parent, int iconId, int width = 0, int height = 0) {
  return GetUIIcon(parent, iconId, width, height, /*tryPool=*/false, /*tryCreate=*/true);
}

/// Gives it back to the pool as new, or destroys it when the pool will not have it.
void ReleaseUIIcon(Ref<UIIcon> uiIcon);
/// Destroys all children.
void TruncateIcon(Ref<Node> iconParentTransform);

}  // namespace ui::IconResource
