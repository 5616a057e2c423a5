/*
 * Builds and orders the rows of the gift box and opens the popup of a tapped one. `ResetScroll`
 * replaces all rows from a fetched list; the other methods work on the rows that it left, finding
 * them by instance id. `Init` has to come first, since it stores the action that each popup is
 * given.
 */
#include "home/rewards/gifts/home_message_box_panel.h"

#include <algorithm>

#include "data/master/master_loader.h"
#include "engine/scene/component_type.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "home/rewards/gifts/detail_message_panel.h"
#include "home/rewards/gifts/element_message_box_contents.h"
#include "ui/dialogs/ui_pop_window.h"

namespace home {

REGISTER_COMPONENT(HomeMessageBoxPanel)

void HomeMessageBoxPanel::Init(Action<> backClickFunc, Action<const InventoryItem&> itemReceivedFunc) {
  RegisterClickFunction(backButton, std::move(backClickFunc));
  onItemReceivedFunc = std::move(itemReceivedFunc);
  Init();
}

void HomeMessageBoxPanel::Reset() {
  emptyText->SetActive(false);
  announceFrame->SetActive(false);
}

void HomeMessageBoxPanel::Destroy() {
  ClearScrollContentsList();
  ButtonEventClear();
}

void HomeMessageBoxPanel::ResetScroll(const std::vector<InventoryItem>& items) {
  ClearScrollContentsList();
  for (const InventoryItem& item : items) {
    if (!GiftMessageItem::ValidateFormat(item.catalogCustomData) || item.remainingUses == 0) continue;
    const auto entry = UIManager::Instance()->CreateUIWidget<ElementMessageBoxContents>();
    // The click keeps its own copy of the item, because the list passed in may be gone by the time
    // of the tap.
    entry->Init(item, Bind([this, item] { OpenDetailWindow(item); }));
    entry->GetNode().SetParent(scrollContents, Keep::Local);
    scrollContentsList.push_back(entry);
  }
  announceText->SetText(MasterLoader::GetLocalizedText(TextId::MessageBoxAnnounceText));
  DisplayEmptyText();
  SortScrollContentsList();
}

void HomeMessageBoxPanel::ClearScrollContentsList() {
  // The member is emptied before the first widget is destroyed, so it never holds a destroyed row.
  // On an empty list this does nothing.
  for (const auto& entry : std::exchange(scrollContentsList, {})) UIManager::Instance()->DestroyUIWidget(entry);
}

void HomeMessageBoxPanel::SortScrollContentsList() {
  // Pairs compare the unread flag first and the time second, both descending. Unread at 5, read at
  // 9 and unread at 7 become unread 7, unread 5, read 9. The sort is stable, so rows with equal
  // keys keep their order.
  std::ranges::stable_sort(scrollContentsList, std::greater{},
                           [](const auto& entry) { return std::pair(!entry->IsDoneRead(), entry->GetPurchaseTime()); });
  int position = 0;
  // The sort moves only the list's entries; the sibling indexes carry the new order over to the
  // nodes on screen.
  for (const auto& entry : scrollContentsList) entry->GetNode().SetSiblingIndex(position++);
}

void HomeMessageBoxPanel::DisplayEmptyText() {
  emptyText->SetActive(scrollContentsList.empty());
  announceFrame->SetActive(!scrollContentsList.empty());
}

void HomeMessageBoxPanel::RemoveMessageList(const std::string& itemInstanceId) {
  if (const auto entry = FindEntry(itemInstanceId)) {
    entry->GetNode().SetActive(false);
    // `entry` is a reference of its own, not one into the list, so it still names the row after
    // the erase. An unknown id leaves the rows as they are.
    std::erase(scrollContentsList, entry);
    UIManager::Instance()->DestroyUIWidget(entry);
  }
  DisplayEmptyText();
}

HomeMessageBoxPanel::ReadStates HomeMessageBoxPanel::GetScrollStateList() const {
  ReadStates states;
  // With the same id twice, the later row's state wins.
  for (const auto& entry : scrollContentsList) states[entry->GetMessageInstanceId()] = entry->IsDoneRead();
  return states;
}

bool HomeMessageBoxPanel::YetReadExists() const {
  return std::ranges::any_of(scrollContentsList, [](const auto& entry) { return !entry->IsDoneRead(); });
}

void HomeMessageBoxPanel::SetDoneRead(const std::string& itemInstanceId) {
  if (const auto entry = FindEntry(itemInstanceId)) entry->SetDoneRead();
}

Ref<ElementMessageBoxContents> HomeMessageBoxPanel::FindEntry(const std::string& itemInstanceId) const {
  for (const auto& entry : scrollContentsList) {
    if (entry->GetMessageInstanceId() == itemInstanceId) return entry;
  }
  return nullptr;
}

void HomeMessageBoxPanel::OpenDetailWindow(const InventoryItem& item) {
  const auto popup = UIPopWindow::DetailMessageInstance();
  popup->OpenWindow();
  popup->SetDetail(item, onItemReceivedFunc);
}

void HomeMessageBoxPanel::CloseDetailWindow(bool immediately) {
  const auto popup = UIPopWindow::DetailMessageInstance();
  immediately ? popup->ImmediatelyCloseWindow() : popup->CloseWindow();
}

}  // namespace home
