/*
 * Fills one row of the gift box from an inventory item and keeps a copy of it, from which the row
 * later gives its id and sort time. `Init` greys the row at once if the save already holds its id
 * as read; otherwise `SetDoneRead` does so later, and nothing here turns a row back to unread.
 */
#include "home/rewards/gifts/element_message_box_contents.h"

#include "data/master/master_loader.h"
#include "data/save/models.h"
#include "engine/scene/component_type.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home/rewards/gifts/message_category.h"

namespace home {

REGISTER_COMPONENT(ElementMessageBoxContents)

namespace {

constexpr Color ReadColor{0.5f, 0.5f, 0.5f, 1};

/// A tick is 100 nanoseconds, counted from the start of the year 1.
std::int64_t ToTicks(WallTime time) {
  using namespace std::chrono;
  using Ticks = duration<std::int64_t, std::ratio<1, 10'000'000>>;
  constexpr Ticks FirstDay = sys_days(year(1) / January / 1).time_since_epoch();
  // `FirstDay` lies before 1970 and is negative, so subtracting it adds the days between: one
  // second into 1970 gives 621,355,968,010,000,000.
  return (duration_cast<Ticks>(time.time_since_epoch()) - FirstDay).count();
}

}  // namespace

void ElementMessageBoxContents::Init(const InventoryItem& inInventoryItem, Action<> detailClickFunc) {
  inventoryItem = inInventoryItem;
  messageTitleText->SetText(MasterLoader::ReplaceNewLine(inventoryItem.displayName));
  ShowCategoryIcon(categoryIcons, ToMessageCategory(GiftMessageItem(inventoryItem.catalogCustomData).categoryTag));
  RegisterClickFunction(receiveButton, std::move(detailClickFunc));
  if (LocalModelLoader::Instance().ServerManages()->ReadMessageInstanceIdExists(GetMessageInstanceId())) SetDoneRead();
  Init();
}

std::int64_t ElementMessageBoxContents::GetPurchaseTime() const {
  // A tick count above 0 wins over the date, which is converted only as a fallback so that both
  // compare on one scale.
  if (inventoryItem.originPurchaseTrick > 0) return inventoryItem.originPurchaseTrick;
  return inventoryItem.purchaseDate ? ToTicks(*inventoryItem.purchaseDate) : 0;
}

void ElementMessageBoxContents::SetDoneRead() {
  messageFrame->SetColor(ReadColor);
  unreadMark->SetActive(false);
  isDoneRead = true;
}

}  // namespace home
