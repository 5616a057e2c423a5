/*
 * Carries an icon grid from setup to release. Entries pass through PlaceOrQueue, and those that
 * get no icon wait in yetLoadIcon until the filling routine places them, pass by pass. Icons
 * obtained through TakeIcon are recorded in poolIconList, which ReleaseListIcon empties back into
 * the pool once the entrance tweens that move them are completed.
 */
#include "home/lists/list_panel_base.h"

#include "data/master/ids/list_ids.h"
#include "data/master/master_loader.h"
#include "engine/scene/template.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/text.h"
#include "frame/waiting/touch_block_manager.h"
#include "frame/widgets/ui_manager.h"
#include "ui/toolkit/icons/icon_resource.h"
#include "ui/toolkit/icons/ui_icon_pool.h"
#include "ui/toolkit/transitions/do_tween_module.h"

namespace home {
namespace {

/// Between the entrances of two neighbouring cells.
constexpr float WaveStepSeconds = 0.05f;
constexpr float EntranceSeconds = 0.45f;

// A value outside the members, such as the zero state before an order is chosen, has no caption,
// and the button then keeps its text.
std::optional<int> CaptionOf(SortState sort) {
  switch (sort) {
    case SortState::GetDate: return TextId::SortButtonGetDate;
    case SortState::RarityDesc: return TextId::SortButtonRarity;
    case SortState::DataIdAsc: return TextId::SortButtonDataId;
    case SortState::LvDesc: return TextId::SortButtonLevel;
    case SortState::Equipped: return TextId::SortButtonEquipped;
  }
  return std::nullopt;
}

void ShowMarkers(const std::vector<Ref<RectTransform>>& markers, bool shown) {
  for (const auto& marker : markers) {
    if (marker) marker->GetNode().SetActive(shown);
  }
}

}  // namespace

void ListPanelBase::Init(Action<> initializedCallback) {
  // Has to be read before ChangeScrollHight moves the edge, because ResetScrollHight returns to
  // this value.
  originalScrollViewPortBottom = scrollViewPort->GetRect().OffsetMin().y;
  isLoadScrollList = false;
  yetLoadIcon.clear();
  poolIconList.clear();
  sequenceList.clear();
  RegisterButton();
  UIControlBase::Init(std::move(initializedCallback));
}

void ListPanelBase::RegisterButton() {
  RegisterClickFunction(sortButton, [this] { OnSortButtonClicked(); });
  RegisterClickFunction(removeButton, [this] { OnRemoveButtonClicked(); });
  RegisterClickFunction(backButton, [this] { OnBackButtonClicked(); });
  UIControlBase::Init();
}

void ListPanelBase::OnSortButtonClicked() {
  UpdateSortButtonText();
  ResetScroll();
}

void ListPanelBase::UpdateSortButtonText() {
  if (const auto id = CaptionOf(currentSortState)) sortButtonText->SetText(MasterLoader::GetLocalizedText(*id));
}

void ListPanelBase::SetScrollLayout() {
  scrollContents->SetCellSize(ScrollItemSize());
  scrollContents->SetSpacing(ScrollSpace());
  scrollContents->SetColumnCount(ScrollColumnCount());
  scrollContents->SetPadding(ScrollPadding());
}

void ListPanelBase::ResetScroll() { scrollViewRect->SetVerticalPosition(1); }

void ListPanelBase::ChangeScrollHight(int offsetBottomHight) {
  RectTransform& viewport = scrollViewPort->GetRect();
  const float position = scrollViewRect->VerticalPosition();
  const Vector2 old = viewport.OffsetMin();
  const auto bottom = static_cast<float>(offsetBottomHight);
  viewport.SetOffsets({old.x, bottom}, viewport.OffsetMax());

  // Measured with the new viewport. If content 1000 high loses 100 of a 600 high viewport, the
  // range becomes 500 and position 0 moves to 0.2, which keeps the same content at the top edge. A
  // range of 0 or less means that everything fits, and would make the division meaningless.
  const float range = scrollContents->GetRect().Size().y - viewport.Size().y;
  if (range > 0) scrollViewRect->SetVerticalPosition(Clamp01(position + (bottom - old.y) / range));
}

Node& ListPanelBase::Grid() const { return scrollContents->GetNode(); }

void ListPanelBase::ShowRemoveCell(bool shown) {
  const Ref<Node> cell = removeButton->GetNode().Parent();
  cell->SetActive(shown);
  // FirstCellIndex counts on the remove cell standing first whenever it is shown.
  cell->SetAsFirstSibling();
}

int ListPanelBase::FirstCellIndex() const { return removeButton->GetNode().Parent()->IsActiveSelf() ? 1 : 0; }

void ListPanelBase::PlaceOrQueue(Entry entry, bool forceCreateIcon) {
  if (entry.iconId != 0 && !entry.place(forceCreateIcon)) yetLoadIcon.push_back(std::move(entry));
}

Ref<UIIcon> ListPanelBase::TakeIcon(int iconId, bool forceCreateIcon) {
  // The icon gets the grid's present cell size, so the layout has to be set before icons are
  // taken.
  const Vector2 cell = scrollContents->CellSize();
  const Ref<UIIcon> icon = IconResource::GetUIIcon(Grid(), iconId, static_cast<int>(cell.x), static_cast<int>(cell.y),
                                                   /*tryPool=*/true, /*tryCreate=*/forceCreateIcon);
  if (icon) poolIconList.push_back(icon);
  return icon;
}

void ListPanelBase::SetSelectable(UIIcon& icon, bool selectable) {
  if (!selectable) icon.GetButton()->BindInnerComponents();
  icon.SetButtonInteractable(selectable);
}

void ListPanelBase::ReleaseListIcon() {
  // Otherwise an entrance would go on moving its icon in the pool, or on the next screen.
  CompleteSceneAnimation();
  // The member is emptied before the loop, so a second release finds nothing to return.
  for (const auto& icon : std::exchange(poolIconList, {})) {
    if (!icon) continue;
    RemoveButtonFunction(icon->GetButton());
    IconResource::ReleaseUIIcon(icon);
  }
  // A filling routine still running would take the empty queue for a finished one and call its
  // callback, so the screen stops it before the release.
  yetLoadIcon.clear();
  ButtonEventClear();
  SetReload();
}

Routine ListPanelBase::YetLoadIconAsyncSet(Action<> callback) {
  // One request for each waiting entry: three entries that share an icon id ask for three icons.
  for (const Entry& entry : yetLoadIcon) UIIconPool::Instance()->Pool(entry.iconId, 1);
  co_await NextFrame();
  while (ExistYetLoadIcon()) {
    RunFillingPass();
    // The wait follows the last pass too, so the callback comes one step after the last icon.
    co_await Seconds(ASYNC_LOAD_STEP_TIME);
  }
  callback();
}

void ListPanelBase::RunFillingPass() {
  const UIIconPool& pool = *UIIconPool::Instance();
  int placed = 0;
  // Going backwards keeps the remaining indices valid after an erase. The loop goes on at 100
  // placed and stops at 101, so 250 ready entries take passes of 101, 101 and 48.
  for (auto index = std::ssize(yetLoadIcon) - 1; index >= 0 && placed <= ASYNC_LOAD_STEP_READ_COUNT; --index) {
    const auto entry = yetLoadIcon.begin() + index;
    const bool isReady = pool.GetPoolingCount(entry->iconId) > 0;
    // An icon that is on its way is waited for. With the pool at its maximum that wait might not
    // end, so the entry is then created directly, as is one that nobody has requested.
    const bool isComing = !pool.IsPooledCountMax() && pool.GetWaitingPoolCount(entry->iconId) > 0;
    if (!isReady && isComing) continue;
    // An entry that still gets no icon stays queued for the next pass.
    if (!entry->place(/*forceCreateIcon=*/!isReady)) continue;
    yetLoadIcon.erase(entry);
    ++placed;
  }
  // The icons came in from the back of the queue, so the list has to be put in order again.
  if (placed > 0) Resort();
}

Ref<RectTransform> ListPanelBase::SetIconMaker(Ref<RectTransform> targetTransform, Ref<Image> maker, bool backDraw) {
  const Ref<Node> copy = Clone(maker->GetNode(), targetTransform->GetNode());
  copy->SetActive(true);
  if (backDraw) copy->SetAsFirstSibling();
  copy->GetRect()->SetAnchoredPosition({});
  return copy->GetRect();
}

void ListPanelBase::DestroyMarker(Ref<RectTransform> marker) {
  // At once, because the icon may serve another list within this frame.
  if (marker) marker->GetNode().DestroyImmediate();
}

void ListPanelBase::SetUpInSceneAnimation() {
  for (const WaveIcon& entrant : WaveIcons()) entrant.icon->GetCanvasGroup()->SetAlpha(0);
}

Routine ListPanelBase::InSceneAnimation() {
  // The grid must have placed the icons before they can leave from there.
  co_await NextFrame();
  co_await NextFrame();

  // Counting starts after the remove cell, so that each delay matches the icon's real place in the
  // grid.
  int cell = FirstCellIndex();
  float seconds = 0;
  for (const WaveIcon& entrant : WaveIcons()) {
    ShowMarkers(entrant.markers, false);
    // The markers are copied, because the entrant belongs to a temporary vector that is gone when
    // the tween ends.
    const auto onArrival = [markers = entrant.markers] { ShowMarkers(markers, true); };
    UIIcon& icon = *entrant.icon;
    seconds = std::max(seconds, InSceneAnimation(cell++, icon.GetRect(), *icon.GetCanvasGroup(), onArrival));
  }
  // Without entrants the time stays 0 and no touch block is put up; otherwise the block lasts as
  // long as the latest entrance.
  if (seconds <= 0) co_return;
  TouchBlockManager::Instance()->BeginMask(/*releaseCount=*/1, seconds, Bind(&ListPanelBase::CompleteSceneAnimation));
}

float ListPanelBase::InSceneAnimation(int number, RectTransform& iconTransform, CanvasGroup& cvs,
                                      Action<> endCallBack) {
  const auto [row, column] = std::div(number, scrollContents->ColumnCount());
  // Row and column count alike, so the cells of a diagonal start together. With five columns, cell
  // 7 is in row 1 and column 2: it waits 0.15 seconds and arrives after 0.6.
  const float delay = static_cast<float>(column) * WaveStepSeconds + static_cast<float>(row) * WaveStepSeconds;
  sequenceList.push_back(
      DOTweenModule::ElementScalePop(iconTransform, cvs, std::move(endCallBack), EntranceSeconds, delay));
  return delay + EntranceSeconds;
}

void ListPanelBase::CompleteSceneAnimation() {
  // Taken out of the member first, so that an end callback which comes back here cannot complete a
  // sequence twice.
  for (const Sequence& sequence : std::exchange(sequenceList, {})) sequence.Complete();
}

void DestroyList(Ref<ListPanelBase> list) {
  if (!list) return;
  list->Destroy();
  UIManager::Instance()->DestroyUIWidget(list);
}

}  // namespace home
