#pragma once

#include "home/details/detail_panel_base.h"

namespace home {

/// The popup with the game's version, the player's id and their best records.
class DetailPlayerInfoPanel : public DetailPanelBase {
 public:
  void SetPlayerInfoPanel();

 private:
  Ref<Text> appVersionText, playerIdText, bestScoreText, bestFloorText;
  FIELDS_WITH(DetailPanelBase, appVersionText, playerIdText, bestScoreText, bestFloorText)
};

}  // namespace home
