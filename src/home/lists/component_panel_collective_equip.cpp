/*
 * Shows owned equipment as a scrolling grid of icons, for wearing, refining, fusing or browsing.
 * An `Init` method sets the mode and the buttons; a `Reset` method then supplies the pieces, and
 * `ResetList` turns each into an icon at once or through a queue. `scrollEquipList` ties each icon
 * to its piece, and filtering and sorting reorder that list and move icons between the grid and a
 * hidden parent without rebuilding them. After such a move the icons' contents stay hidden until
 * the layout has settled, and are then checked against the viewport.
 */
#include "home/lists/component_panel_collective_equip.h"

#include <unordered_map>

#include "data/master/master_loader.h"
#include "data/master/rows/equipment.h"
#include "data/save/models.h"
#include "engine/scene/component_type.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/text.h"
#include "home/details/detail_equip_status_panel.h"
#include "home/lists/home_collective_equip_panel.h"
#include "home/refine/home_refine_equipment_list_panel.h"
#include "ui/dialogs/ui_pop_window.h"
#include "ui/toolkit/icons/ui_icon.h"

namespace home {

REGISTER_COMPONENT(ComponentPanelCollectiveEquip)

namespace {

const Records<LocalCollectiveEquip>& OwnedPieces() {
  return LocalModelLoader::Instance().CollectiveEquipBox()->CollectiveEquipList();
}

bool IsWorn(const LocalCollectiveEquip& piece) {
  return LocalModelLoader::Instance().Party()->IsEquipedCollectiveEquip(piece.EquipBoxId());
}

// Cycles from date to rarity, level, worn and back to date. The default covers both `Equipped` and
// a value outside the enum.
SortState NextSort(SortState sort) {
  switch (sort) {
    case SortState::GetDate: return SortState::RarityDesc;
    case SortState::RarityDesc: return SortState::LvDesc;
    case SortState::LvDesc: return SortState::Equipped;
    default: return SortState::GetDate;
  }
}

void OpenDetail(const std::string& boxId) {
  const auto popup = UIPopWindow::DetailEquipStatusInstance();
  popup->OpenWindow();
  popup->SetStatusByBoxId(boxId);
}

}  // namespace

// Setting up

void ComponentPanelCollectiveEquip::InitEdit() { InitCommon(ListMode::EditHead); }

void ComponentPanelCollectiveEquip::InitCollection(Action<> backClickFunc) {
  onBackClickFunc = std::move(backClickFunc);
  InitCommon(ListMode::CollectList);
}

void ComponentPanelCollectiveEquip::InitReFineList() {
  backButton->GetNode().SetActive(false);
  InitCommon(ListMode::RefinePowerUpList);
}

void ComponentPanelCollectiveEquip::InitFusion(PieceAction clickEquipFunc, Action<> backClickFunc) {
  // `ResetFusion` leaves only pieces of one master row, in a fixed order, so neither sorting nor
  // category tabs would be of use.
  sortButton->GetNode().SetActive(false);
  for (const auto& tab : categoryButton) tab->GetNode().SetActive(false);
  onClickEquipFunc = std::move(clickEquipFunc);
  onBackClickFunc = std::move(backClickFunc);
  InitCommon(ListMode::FusionMaterialSelect);
}

// Brings the list back to a known start, with date order, all categories and no remove cell,
// whatever mode it had before.
void ComponentPanelCollectiveEquip::InitCommon(ListMode mode) {
  currentMode = mode;
  currentSortState = SortState::GetDate;
  ChangeCategoryNotEventNotify(CategoryType::All);
  // Initialising again would otherwise leave the earlier listener in place and check the icons
  // twice per scroll.
  RemoveScrollListener();
  scrollEquipList.clear();
  ResetScroll();
  ShowRemoveCell(false);
  RegisterCommonClickEvent();
  scrollListener = scrollViewRect->onValueChanged.Add(Bind([this](Vector2) { CheckIconActive(); }));
  ListPanelBase::Init();
}

// Narrows the list to the one slot that `mode` names: `EditBody`, for example, leaves only the
// `Body` tab and its pieces. The tab can no longer be switched and serves as a caption.
void ComponentPanelCollectiveEquip::InitEditSetMode(ListMode mode, std::string inRemoveTargetBoxId, Action<> removeFunc,
                                                    PieceAction clickEquipFunc, Action<> backClickFunc) {
  currentMode = mode;
  const CategoryType category = CategoryOf(mode);
  const Vector2 firstPlace = categoryButton.front()->GetRect().AnchoredPosition();
  const Ref<Toggle> shown = categoryButton.at(static_cast<std::size_t>(category));
  for (const auto& tab : categoryButton) {
    // All tabs are moved to the first one's place, so the one left visible stands there whichever
    // slot it is.
    tab->GetRect().SetAnchoredPosition(firstPlace);
    tab->onValueChanged.Clear();
    tab->SetEnabled(false);
    // The tabs differ in width, so a wider one would show beside the slot's own.
    tab->GetNode().SetActive(tab == shown);
  }
  shown->GetNode().SetAsLastSibling();
  ChangeCategoryNotEventNotify(category);

  removeTargetBoxId = std::move(inRemoveTargetBoxId);
  onRemoveFunc = std::move(removeFunc);
  onClickEquipFunc = std::move(clickEquipFunc);
  onBackClickFunc = std::move(backClickFunc);
  // An empty id means that there is no piece to take off, so the remove cell is hidden.
  ShowRemoveCell(!removeTargetBoxId.empty());
  Resort();
}

void ComponentPanelCollectiveEquip::RegisterCommonClickEvent() {
  // A tab's index is taken as its `CategoryType`, so the order of `categoryButton` must follow the
  // enum.
  for (std::size_t i = 0; i < categoryButton.size(); ++i) {
    RegisterToggleFunction(categoryButton[i], [this, i] { OnCategoryFilter(static_cast<CategoryType>(i)); });
  }
  RegisterButton();
}

void ComponentPanelCollectiveEquip::RemoveScrollListener() {
  // The id is emptied before the removal, so a second call does nothing.
  if (const auto id = std::exchange(scrollListener, std::nullopt)) scrollViewRect->onValueChanged.Remove(*id);
}

bool ComponentPanelCollectiveEquip::IsRefineMode() const {
  // Relies on the order of `ListMode`: any mode placed between these two counts as a refine mode.
  return currentMode >= ListMode::RefinePowerUpList && currentMode <= ListMode::RefineSaleList;
}

// Filling and releasing

void ComponentPanelCollectiveEquip::Reset() { ResetList(OwnedPieces()); }

// In the refine modes the player's saved order is restored first. A saved value below `GetDate`
// becomes `Equipped`, and one above `Equipped` leaves the current order alone, which relies on
// these two being the ends of the enum.
void ComponentPanelCollectiveEquip::Reset(CategoryType category) {
  if (IsRefineMode()) {
    const SortState saved = LocalModelLoader::Instance().Player()->EquipmentListSort();
    if (saved < SortState::GetDate) {
      currentSortState = SortState::Equipped;
    } else if (saved <= SortState::Equipped) {
      currentSortState = saved;
    }
  }
  ChangeCategoryNotEventNotify(category);
  Reset();
}

// Keeps only other pieces of the base's own kind. With base A of master id 7 and a box of A (7), B
// (7) and C (9), only B is left.
void ComponentPanelCollectiveEquip::ResetFusion(const std::string& baseEquipmentBoxId, int baseEquipmentMasterId) {
  ChangeCategoryNotEventNotify(CategoryType::All);
  // A copy, so that erasing does not touch the player's box.
  std::vector<Piece> materials = OwnedPieces();
  std::erase_if(materials, [&](const Piece& piece) {
    return piece->EquipBoxId() == baseEquipmentBoxId || piece->MasterCollectiveEquipId() != baseEquipmentMasterId;
  });
  currentSortState = SortState::LvDesc;
  ResetList(materials);
}

// Creates the icons only while `isLoadScrollList` is unset. Later calls leave them as they are,
// and refresh just the empty notice, the sort button's text and the scroll position.
void ComponentPanelCollectiveEquip::ResetList(const std::vector<Piece>& source) {
  if (!isLoadScrollList) {
    // `InitCommon` has already registered these events, so they are cleared first to keep a tap
    // from acting twice.
    ButtonEventClear();
    RegisterCommonClickEvent();
    isLoadScrollList = true;
    for (const Piece& piece : source) {
      const int iconId = MasterLoader::RequireCollectiveEquip(piece->MasterCollectiveEquipId())->masterIconId;
      // The callable holds its own copy of `piece`, so it can still be run after this loop has
      // ended. Whether an icon must be created is left open as its last argument.
      PlaceOrQueue({iconId, std::bind_front(&ComponentPanelCollectiveEquip::SetScrollItemIcon, this, piece)},
                   /*forceCreateIcon=*/false);
    }
    Resort();
  }
  emptyTextFrame->SetActive(source.empty());
  UpdateSortButtonText();
  ResetScroll();
}

bool ComponentPanelCollectiveEquip::SetScrollItemIcon(const Piece& data, bool forceCreateIcon) {
  const auto row = MasterLoader::RequireCollectiveEquip(data->MasterCollectiveEquipId());
  const Ref<UIIcon> icon = TakeIcon(row->masterIconId, forceCreateIcon);
  // Nothing has been changed at this point, so a piece that got no icon can be tried again later.
  if (!icon) return false;

  icon->SetClipRect(scrollViewPort->GetRect());
  // The action is looked up at the time of the tap, so `InitEditSetMode` can replace it without
  // registering the icons again.
  RegisterClickFunction(icon->GetButton(), [this, boxId = data->EquipBoxId()] { onClickEquipFunc(boxId); });
  RegisterLongTapFunction(icon->GetButton(), [boxId = data->EquipBoxId()] { OpenDetail(boxId); });
  scrollEquipList.push_back({.uiIcon = icon, .localEquipData = data, .equipMaster = row});
  // Gets the stored entry and not a copy, because the marker it makes is recorded there.
  ShowStatus(scrollEquipList.back());
  return true;
}

// Takes off what this list added to the icons, their clip and markers, before the base class
// releases them.
void ComponentPanelCollectiveEquip::ReleaseListIcon() {
  HideIconContents();
  // A check still waiting for the end of the frame finds `isCullingDue` unset and ends without
  // touching the icons.
  enableCheckIconActive = isCullingDue = false;
  for (const EquipContents& contents : std::exchange(scrollEquipList, {})) {
    if (contents.uiIcon) contents.uiIcon->ResetClip();
    DestroyMarker(contents.isEquippedMarker);
    DestroyMarker(contents.isSelectedMarker);
  }
  ListPanelBase::ReleaseListIcon();
}

void ComponentPanelCollectiveEquip::Destroy() {
  RemoveScrollListener();
  ListPanelBase::Destroy();
}

// What an icon shows

void ComponentPanelCollectiveEquip::ChangeListMode(ListMode mode) {
  // The icons stay; only whether each can be chosen is judged anew under the new mode.
  currentMode = mode;
  UpdateIconShowStatus();
}

void ComponentPanelCollectiveEquip::UpdateIconShowStatus() {
  for (EquipContents& contents : scrollEquipList) ShowStatus(contents);
  CheckIconActive();
}

// May be called again and again for the same entry, as after each change of mode or status.
void ComponentPanelCollectiveEquip::ShowStatus(EquipContents& contents) {
  UIIcon& icon = *contents.uiIcon;
  const LocalCollectiveEquip& piece = *contents.localEquipData;
  icon.Show(/*withText=*/true, /*withButton=*/true);
  // With a maximum of 50 for the rarity, level 49 shows as a number, and 50 or more as the
  // maximum.
  if (piece.Level() < MasterLoader::GetEquipmentMaxLevelByRarity(contents.equipMaster->rarity)) {
    icon.SetLevel(piece.Level());
  } else {
    icon.SetLevelMax();
  }
  SetSelectable(icon, CheckIconButtonEnable(currentMode, piece, *contents.equipMaster));

  if (!IsWorn(piece)) {
    // The worn marker is removed when the piece is not worn and made only when missing, so
    // repeated calls do not stack markers.
    DestroyMarker(contents.isEquippedMarker);
  } else if (!contents.isEquippedMarker) {
    contents.isEquippedMarker = SetIconMaker(icon.DummyRootRectTransform(), equippedMaker, /*backDraw=*/false);
  }
}

// Only the edit and refine modes set a condition, and each asks the page that owns the rule. In
// the other modes every piece can be chosen.
bool ComponentPanelCollectiveEquip::CheckIconButtonEnable(ListMode mode, const LocalCollectiveEquip& localEquip,
                                                          const MasterCollectiveEquip& masterEquip) {
  using Refine = HomeRefineEquipmentListPanel;
  switch (mode) {
    case ListMode::EditHead:
    case ListMode::EditBody:
    case ListMode::EditAccessory: return HomeCollectiveEquipPanel::CheckEnableEditSelect(mode, localEquip, masterEquip);
    case ListMode::RefinePowerUpList: return Refine::CheckEnablePowerUpSelect(localEquip, masterEquip);
    case ListMode::RefineFusionList: return Refine::CheckEnableFusionBase(masterEquip);
    case ListMode::RefineSaleList: return Refine::CheckEnableSaleSelect(localEquip);
    default: return true;
  }
}

// The pointer leads into `scrollEquipList`, so it must not be kept across anything that adds to,
// sorts or clears the list. It is null for a piece whose icon has not been placed yet.
auto ComponentPanelCollectiveEquip::FindContents(const std::string& boxId) -> EquipContents* {
  const auto found = std::ranges::find_if(scrollEquipList, [&boxId](const EquipContents& contents) {
    return contents.localEquipData->EquipBoxId() == boxId;
  });
  return found == scrollEquipList.end() ? nullptr : &*found;
}

void ComponentPanelCollectiveEquip::SetSelectedMaker(Ref<Image> maker, const std::string& boxId, bool backDraw) {
  EquipContents* const contents = FindContents(boxId);
  if (!maker || !contents) return;
  // An earlier selection marker is replaced, so a piece carries one at a time.
  DestroyMarker(contents->isSelectedMarker);
  contents->isSelectedMarker = SetIconMaker(contents->uiIcon->DummyRootRectTransform(), maker, backDraw);
}

void ComponentPanelCollectiveEquip::RemoveSelectedMaker(const std::string& boxId) {
  if (const EquipContents* const contents = FindContents(boxId)) DestroyMarker(contents->isSelectedMarker);
}

// Gathers the leading icons of the grid in list order, which is also their order on screen. Icons
// filtered out are skipped and do not count towards the limit.
auto ComponentPanelCollectiveEquip::WaveIcons() const -> std::vector<WaveIcon> {
  std::vector<WaveIcon> icons;
  for (const EquipContents& contents : scrollEquipList) {
    // The first cell's index counts too: if it is 1 and the limit is 20, the loop stops once 20
    // icons are taken.
    if (FirstCellIndex() + std::ssize(icons) > IN_SCENE_ANIMATION_ICON_MAX) break;
    if (contents.uiIcon->GetNode().Parent() == &Grid()) icons.push_back({contents.uiIcon, {contents.isEquippedMarker}});
  }
  return icons;
}

// Filter and order

auto ComponentPanelCollectiveEquip::CategoryOf(ListMode mode) -> CategoryType {
  switch (mode) {
    case ListMode::EditHead: return CategoryType::Head;
    case ListMode::EditBody: return CategoryType::Body;
    case ListMode::EditAccessory: return CategoryType::Accessory;
    default: return CategoryType::All;
  }
}

bool ComponentPanelCollectiveEquip::IsInCategory(CategoryType category, const MasterCollectiveEquip& masterEquip) {
  using Id = MasterCollectiveEquipCategoryTypeId;
  const auto id = static_cast<Id>(masterEquip.masterCollectiveEquipCategoryId);
  switch (category) {
    case CategoryType::Body: return id == Id::body;
    case CategoryType::Head: return id == Id::Head;
    case CategoryType::Accessory: return id == Id::Accessory;
    default: return true;
  }
}

// Selects the tab without its event, which would run `OnCategoryFilter` and sort and scroll a list
// that the caller is still setting up.
void ComponentPanelCollectiveEquip::ChangeCategoryNotEventNotify(CategoryType category) {
  currentCategory = category;
  categoryButton.at(static_cast<std::size_t>(category))->SetOnWithoutNotify(true);
}

void ComponentPanelCollectiveEquip::OnCategoryFilter(CategoryType type) {
  CompleteSceneAnimation();
  currentCategory = type;
  Resort();
  ResetScroll();
}

void ComponentPanelCollectiveEquip::OnSortButtonClicked() {
  currentSortState = NextSort(currentSortState);
  // Only the refine modes remember the order, just as only they read it back in `Reset`.
  if (IsRefineMode()) LocalModelLoader::Instance().Player()->SetEquipmentListSort(currentSortState);
  Resort();
  ListPanelBase::OnSortButtonClicked();
}

// Sorts the list first and then copies its order to the nodes, since the grid lays its children
// out in sibling order. Filtered-out icons are parked under the hidden parent and stay in
// `scrollEquipList`, so another category can bring them back.
void ComponentPanelCollectiveEquip::FilterSortScrollItem(CategoryType targetCategory, SortState targetSort) {
  RequestCheckIconActive();
  SortContents(targetSort);
  for (const EquipContents& contents : scrollEquipList) {
    Node& icon = contents.uiIcon->GetNode();
    Node& parent = IsInCategory(targetCategory, *contents.equipMaster) ? Grid() : *hideScrollContents;
    if (icon.Parent() != &parent) icon.SetParent(parent, Keep::Local);
    // Done for each icon in turn, which leaves the siblings in exactly the order of the list.
    icon.SetAsLastSibling();
  }
}

void ComponentPanelCollectiveEquip::SortContents(SortState targetSort) {
  // From 1, so that a piece that has left the box is older than all.
  std::unordered_map<const LocalCollectiveEquip*, int> boxPlaces;
  // For a box of A, B and C the places are 1, 2 and 3. Negated below, they put C first, so the
  // latest piece leads.
  for (int place = 0; const Piece& piece : OwnedPieces()) boxPlaces[piece.get()] = ++place;

  // Pairs compare by their first number and then by the second, and negated values put the highest
  // first: level 12 gives -12 and comes before level 5. Equal pairs keep the order they had, so
  // the previous sorting still shows among pieces of the same kind.
  std::ranges::stable_sort(scrollEquipList, {}, [&](const EquipContents& contents) -> std::pair<int, int> {
    const LocalCollectiveEquip& piece = *contents.localEquipData;
    const MasterCollectiveEquip& row = *contents.equipMaster;
    switch (targetSort) {
      case SortState::Equipped: return {IsWorn(piece) ? 0 : 1, row.GetMasterId()};
      case SortState::LvDesc: return {-piece.Level(), row.GetMasterId()};
      case SortState::RarityDesc: return {-row.rarity, row.GetMasterId()};
      default: return {-boxPlaces[&piece], 0};
    }
  });
}

// Culling

void ComponentPanelCollectiveEquip::GlobalIconActive(bool active) {
  // Runs before the flag changes, so when the icons come back from being inactive, this request
  // does not hide them first.
  if (active) RequestCheckIconActive();
  disableIconAcitveRequest = !active;
}

void ComponentPanelCollectiveEquip::SetIconClip() {
  for (const EquipContents& contents : scrollEquipList) contents.uiIcon->SetClipRect(scrollViewPort->GetRect());
  CheckIconActive();
}

// Asks for a check once the layout is done, and hides the contents until then unless that is
// disabled. Each request in a frame starts a routine, but the first to resume clears
// `isCullingDue` and the others end at once.
void ComponentPanelCollectiveEquip::RequestCheckIconActive() {
  if (!disableIconAcitveRequest) HideIconContents();
  isCullingDue = true;
  StartRoutine(CheckIconActiveAfterLayout());
}

void ComponentPanelCollectiveEquip::WhenEnabled() {
  // A list may be filled while its page is still hidden, where no routine runs.
  if (isCullingDue) StartRoutine(CheckIconActiveAfterLayout());
}

Routine ComponentPanelCollectiveEquip::CheckIconActiveAfterLayout() {
  // Icons that were just moved get their new positions from the layout, so checking them earlier
  // would use the old ones.
  co_await EndOfFrame();
  if (!std::exchange(isCullingDue, false)) co_return;
  enableCheckIconActive = true;
  CheckIconActive();
}

void ComponentPanelCollectiveEquip::CheckIconActive() {
  // Scrolling and status updates also call this, and have no effect until the first check after a
  // layout has been made.
  if (!enableCheckIconActive) return;
  for (const EquipContents& contents : scrollEquipList) contents.uiIcon->CheckDummyRootActive();
}

void ComponentPanelCollectiveEquip::HideIconContents() {
  for (const EquipContents& contents : scrollEquipList) {
    if (contents.uiIcon) contents.uiIcon->DummyRootActive(false);
  }
}

}  // namespace home
