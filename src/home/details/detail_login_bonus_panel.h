#pragma once

#include "home/details/detail_panel_base.h"

namespace home {

/// The popup of the day's login bonus. The home makes and keeps it.
class DetailLoginBonusPanel : public DetailPanelBase {
 public:
  /// `totalLoginCount` is shown as the day.
  void SetLoginBonus(int rewardId, int totalLoginCount);

 private:
  Ref<Button> okButton;
  Ref<Node> itemIconRect;
  Ref<Text> descriptionText, itemNameText, itemAmountText;
  FIELDS_WITH(DetailPanelBase, okButton, itemIconRect, descriptionText, itemNameText, itemAmountText)
};

}  // namespace home
