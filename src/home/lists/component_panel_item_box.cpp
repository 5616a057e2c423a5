/*
 * Lists the held materials and both kinds of tickets as icons with counts, which the player can
 * hold for details. `Reset` starts the filling, `HeldItems` gathers ids and counts, and
 * `SetScrollItemIcon` turns each into an icon and an entry of `scrollItemList`. The counts are
 * copied at that moment, so later changes in the save do not reach icons already placed. Sorting
 * reorders the entries first and the nodes after them.
 */
#include "home/lists/component_panel_item_box.h"

#include "backend/commands/state/communication_local_storage.h"
#include "data/master/master_loader.h"
#include "data/master/rows/equipment.h"
#include "data/save/models.h"
#include "engine/scene/component_type.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/text.h"
#include "home/details/detail_skill_item_panel.h"
#include "ui/dialogs/ui_pop_window.h"
#include "ui/toolkit/icons/ui_icon.h"

namespace home {

REGISTER_COMPONENT(ComponentPanelItemBox)

namespace {

const Records<LocalItem>& Materials() { return LocalModelLoader::Instance().ItemBox()->MaterialList(); }

/// Higher for a newer material. The tickets rank below all of them.
int NewnessOf(const MasterItem& item) {
  switch (item.category) {
    case MasterItemCategory::RawWeaponMaterial: {
      // The position in the material list serves as the age, a later one being newer. A material
      // no longer in the list gets -1, level with the gacha tickets.
      const auto stack = std::ranges::find(Materials(), item.GetMasterId(), &LocalItem::MasterItemId);
      return stack == Materials().end() ? -1 : static_cast<int>(stack - Materials().begin());
    }
    case MasterItemCategory::GachaTicket: return -1;
    case MasterItemCategory::ContinueTicket: return -2;
    default: return 0;
  }
}

}  // namespace

void ComponentPanelItemBox::Init(Action<> backClickFunc) {
  scrollItemList.clear();
  onBackClickFunc = std::move(backClickFunc);
  // The base is not handed the action, since its own parameter is a callback for the end of the
  // initialization.
  ListPanelBase::Init();
}

void ComponentPanelItemBox::Reset() {
  if (!isLoadScrollList) {
    ButtonEventClear();
    RegisterButton();
    InitScrollItem();
  }
  // Has to follow the filling. Icons still waiting count as content, so the text does not show
  // over a list that is about to fill.
  emptyTextFrame->SetActive(scrollItemList.empty() && !ExistYetLoadIcon());
  ResetScroll();
}

auto ComponentPanelItemBox::HeldItems() -> std::vector<ListItem> {
  std::vector<ListItem> items;
  for (const auto& stack : Materials()) items.push_back({stack->MasterItemId(), stack->Count()});

  const auto addTickets = [&items](MasterItemCategory category, int count) {
    // The count belongs to the category, not to the id: with 3 tickets and two ids in the
    // category, both cells show 3. A count of 0 still gets a cell.
    for (const int id : MasterLoader::GetCategoryItemIds(category)) items.push_back({id, count});
  };
  addTickets(MasterItemCategory::GachaTicket, CommunicationLocalStorage::Instance().GachaTicket());
  addTickets(MasterItemCategory::ContinueTicket, CommunicationLocalStorage::Instance().ContinueTicket());
  return items;
}

void ComponentPanelItemBox::InitScrollItem() {
  isLoadScrollList = true;
  ShowRemoveCell(false);
  for (const ListItem item : HeldItems()) {
    // The row is used without a null check, so each held id needs one in the master data.
    const int iconId = MasterLoader::RequireItem(item.itemId)->masterIconId;
    PlaceOrQueue({iconId, std::bind_front(&ComponentPanelItemBox::SetScrollItemIcon, this, item)},
                 /*forceCreateIcon=*/true);
  }
  Resort();
}

bool ComponentPanelItemBox::SetScrollItemIcon(ListItem item, bool forceCreateIcon) {
  const auto row = MasterLoader::RequireItem(item.itemId);
  const Ref<UIIcon> icon = TakeIcon(row->masterIconId, forceCreateIcon);
  if (!icon) return false;

  icon->Show(/*withText=*/true, /*withButton=*/true);
  icon->SetNumber(item.itemCount);
  // An item with none left is shown as not selectable, yet keeps its long tap.
  SetSelectable(*icon, item.itemCount != 0);
  RegisterLongTapFunction(icon->GetButton(), [id = item.itemId] {
    const auto popup = UIPopWindow::DetailSkillItemInstance();
    popup->OpenWindow();
    popup->SetItemDetail(id);
  });
  scrollItemList.push_back({icon, item, row});
  return true;
}

void ComponentPanelItemBox::SortScrollItem(SortState targetSort) {
  // The sort ascends, so newness is negated: materials at positions 0, 1 and 2 get the keys 0, -1
  // and -2 and appear in reverse, followed by gacha tickets at 1 and continue tickets at 2. Equal
  // keys keep their earlier order.
  std::ranges::stable_sort(scrollItemList, {}, [targetSort](const ItemContents& contents) {
    return targetSort == SortState::DataIdAsc ? contents.itemMaster->GetMasterId() : -NewnessOf(*contents.itemMaster);
  });
  for (const ItemContents& contents : scrollItemList) contents.uiIcon->GetNode().SetAsLastSibling();
}

void ComponentPanelItemBox::OnSortButtonClicked() {
  currentSortState = currentSortState == SortState::DataIdAsc ? SortState::GetDate : SortState::DataIdAsc;
  Resort();
  ListPanelBase::OnSortButtonClicked();
}

void ComponentPanelItemBox::ReleaseListIcon() {
  scrollItemList.clear();
  ListPanelBase::ReleaseListIcon();
}

}  // namespace home
