#pragma once

#include "backend/contract/records.h"
#include "home/details/detail_panel_base.h"

namespace engine {
class GridLayout;
class ScrollView;
}  // namespace engine

namespace home {

/// The popup of one gift message. Its button claims the gift, or marks a plain notice as read.
class DetailMessagePanel : public DetailPanelBase {
 public:
  void SetDetail(const InventoryItem& item, Action<const InventoryItem&> itemReceivedFunc);

 private:
  void SetStatusPanel(const InventoryItem& item, Action<const InventoryItem&> itemReceivedFunc);
  void ShowGifts(const GiftMessageItem& gift);
  void CreateIcon(int iconId, int amount);

  std::vector<Ref<Node>> categoryIcons;
  Ref<Text> messageTitleText, dateText, messageDescriptionText;
  Ref<Node> rewardFrame;
  Ref<ButtonExtention> rewardButton;
  Ref<Text> rewardButtonText;
  Ref<ScrollView> scrollViewRect;
  Ref<GridLayout> scrollContents;
  FIELDS_WITH(DetailPanelBase, categoryIcons, messageTitleText, dateText, messageDescriptionText, rewardFrame,
              rewardButton, rewardButtonText, scrollViewRect, scrollContents)

  InventoryItem inventoryItem;
};

}  // namespace home
