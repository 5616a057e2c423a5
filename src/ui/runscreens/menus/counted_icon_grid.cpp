/*
 * Keeps one entry for each id with a summed count, and turns the entries into pooled icons. Add
 * only records; PlaceWaiting creates the icons, and ReleaseIcons hands them back and marks the
 * entries as waiting, so that the same grid can be filled again.
 */
#include "ui/runscreens/menus/counted_icon_grid.h"

#include <algorithm>

#include "ui/toolkit/icons/icon_resource.h"
#include "ui/toolkit/icons/ui_icon.h"
#include "ui/toolkit/ui_control_base.h"

namespace ui {

void CountedIconGrid::Add(int id, int iconId, int count) {
  const auto known = std::find_if(kinds.begin(), kinds.end(), [id](const Kind& kind) { return kind.id == id; });
  if (known != kinds.end()) {
    known->count += count;
  } else if (iconId > 0) {
    kinds.push_back({id, iconId, count});
  }
}

bool CountedIconGrid::PlaceWaiting(Node& parent, bool isContentShown, const Action<int>& onLongTap, int limit) {
  int placedCount = 0;
  for (Kind& kind : kinds) {
    if (placedCount == limit) break;
    const Ref<UIIcon> icon = kind.isWaiting ? Place(parent, kind.iconId, kind.count) : nullptr;
    // An entry whose icon could not be created stays waiting and does not use up the limit, so a
    // later call tries it again.
    if (!icon) continue;
    icon->DummyRootActive(isContentShown);
    window.RegisterClickFunction(icon->GetButton(), nullptr);
    window.RegisterLongTapFunction(icon->GetButton(), [onLongTap, id = kind.id] { onLongTap(id); });
    kind.isWaiting = false;
    ++placedCount;
  }
  return placedCount > 0;
}

Ref<UIIcon> CountedIconGrid::Place(Node& parent, int iconId, int count) {
  const Ref<UIIcon> icon = IconResource::CreateIconTryPool(parent, iconId);
  if (!icon) return nullptr;
  icon->SetNumber(count);
  icon->Show(/*withText=*/true, /*withButton=*/true);
  placedIcons.push_back(icon);
  return icon;
}

void CountedIconGrid::ClipTo(const RectTransform& viewport) {
  for (const auto& icon : placedIcons) icon->SetClipRect(viewport);
}

void CountedIconGrid::Cull() {
  for (const auto& icon : placedIcons) icon->CheckDummyRootActive();
}

void CountedIconGrid::ReleaseIcons() {
  // The list is emptied as the loop takes it over, so a second call finds no icons to release
  // twice.
  for (const auto& icon : std::exchange(placedIcons, {})) {
    window.RemoveButtonFunction(icon->GetButton());
    IconResource::ReleaseUIIcon(icon);
  }
  for (Kind& kind : kinds) kind.isWaiting = true;
}

}  // namespace ui
