#pragma once

#include "home/home_screen.h"
#include "home/rewards/gifts/home_message_box_panel.h"

namespace home {

/// The gift box at home: it fetches the messages at each visit, and claims their gifts.
class MessageBoxScreen final : public PanelScreen<HomeMessageBoxPanel> {
 public:
  static constexpr auto Type = HomeScreenType::MessageBox;

  explicit MessageBoxScreen(HomeManager& manager) : PanelScreen(manager) {}

  /// Touches stay blocked until the back end has answered. A refused gift stays unread.
  Routine ReceiveMessageReward(InventoryItem item);

 private:
  void InitPanel(HomeMessageBoxPanel& panel) override;
  void OnShow(HomeScreenType prevScreen) override;
  void GoBack();
};

}  // namespace home
