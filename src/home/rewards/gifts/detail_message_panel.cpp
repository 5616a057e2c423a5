/*
 * Fills the detail view of one message with its texts, category, gift icons and button. The
 * message's custom data is parsed into a gift, which decides both the icons shown and the wording
 * of the button. Whether the message was read comes from the save, and only an unread one can be
 * clicked to hand the item to the caller's callback.
 */
#include "home/rewards/gifts/detail_message_panel.h"

#include <fmt/chrono.h>

#include "data/master/ids/icon_ids.h"
#include "data/master/master_loader.h"
#include "data/master/rows/offers.h"
#include "data/save/models.h"
#include "engine/scene/component_type.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/text.h"
#include "frame/behaviours/pointer_receivers.h"
#include "home/rewards/gifts/message_category.h"
#include "ui/toolkit/icons/ui_icon.h"

namespace home {

REGISTER_COMPONENT(DetailMessagePanel)

namespace {

constexpr int IconSize = 103;

// The date is formatted in UTC, so it can differ from the player's local date around midnight.
std::string DateText(WallTime time) {
  return fmt::format("{:%Y/%m/%d}", fmt::gmtime(std::chrono::system_clock::to_time_t(time)));
}

int ButtonTextId(bool hasGift, bool isRead) {
  if (hasGift) return isRead ? TextId::MessageBoxAlreadyReceiveButtonText : TextId::MessageBoxReceiveButtonText;
  return isRead ? TextId::MessageBoxAlreadyConfirmButtonText : TextId::MessageBoxConfirmButtonText;
}

}  // namespace

void DetailMessagePanel::SetDetail(const InventoryItem& item, Action<const InventoryItem&> itemReceivedFunc) {
  // The panel keeps its own copy, because the click handler passes it on later, when the caller's
  // item may no longer exist.
  inventoryItem = item;
  SetStatusPanel(item, std::move(itemReceivedFunc));
}

void DetailMessagePanel::SetStatusPanel(const InventoryItem& item, Action<const InventoryItem&> itemReceivedFunc) {
  const GiftMessageItem gift(item.catalogCustomData);
  dateText->SetText(item.purchaseDate ? DateText(*item.purchaseDate) : "");
  messageTitleText->SetText(MasterLoader::ReplaceNewLine(item.displayName));
  messageDescriptionText->SetText(MasterLoader::ReplaceNewLine(item.description));
  ShowCategoryIcon(categoryIcons, ToMessageCategory(gift.categoryTag));
  ShowGifts(gift);

  const bool isRead = LocalModelLoader::Instance().ServerManages()->ReadMessageInstanceIdExists(item.itemInstanceId);
  rewardButtonText->SetText(MasterLoader::GetLocalizedText(ButtonTextId(gift.HasGiftItem(), isRead)));
  rewardButton->SetInteractable(!isRead);
  // A read message needs no click function, as its button has just been disabled.
  if (isRead) return;
  RegisterClickFunction(rewardButton, [this, itemReceivedFunc] {
    // Disabled before the callback runs, so that a second tap cannot hand over the same item
    // again.
    rewardButton->SetInteractable(false);
    itemReceivedFunc(inventoryItem);
  });
}

void DetailMessagePanel::ShowGifts(const GiftMessageItem& gift) {
  // The panel is reused, so the icons of the message shown before have to go first.
  ReleaseDetailIcon();
  const std::pair<int, int> currencies[] = {{IconId::Paid, gift.paidJem},
                                            {IconId::GachaTicket, gift.gachaTicket},
                                            {IconId::GachaPoint, gift.gachaPoint},
                                            {IconId::ContinueTicket, gift.continueTicket}};
  int entries = 0;
  for (const auto& [iconId, amount] : currencies) {
    // Currencies that the gift does not contain get no icon and do not count towards the scrolling
    // below.
    if (amount <= 0) continue;
    CreateIcon(iconId, amount);
    ++entries;
  }
  for (const int id : gift.GetGrantMasterRewardIds()) {
    if (const auto reward = MasterLoader::FindReward(id))
      CreateIcon(MasterLoader::GetRewardIconId(id), reward->rewardNum);
    ++entries;
  }

  rewardFrame->SetActive(gift.HasGiftItem());
  scrollViewRect->SetVerticalPosition(1);
  // Scrolling is enabled only when the entries need more than one row: with five columns, five
  // entries stay fixed and six can be scrolled.
  scrollViewRect->SetVertical(entries > scrollContents->ColumnCount());
}

void DetailMessagePanel::CreateIcon(int iconId, int amount) {
  const Ref<UIIcon> icon = ShowIcon(scrollContents->GetNode(), iconId, IconSize, IconSize);
  // Without an icon there is nothing to put the amount on, so the entry is left out of the view.
  if (!icon) return;
  icon->Show(/*withText=*/true, /*withButton=*/false);
  icon->SetNumber(amount);
}

}  // namespace home
