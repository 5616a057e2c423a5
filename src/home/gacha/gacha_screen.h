#pragma once

#include "home/gacha/home_gacha_panel.h"
#include "home/home_screen.h"

namespace home {

class GachaProduction;

/// The gacha. The back end decides a draw's prizes; this grants and saves them, and then has them revealed.
class GachaScreen final : public PanelScreen<HomeGachaPanel> {
 public:
  static constexpr auto Type = HomeScreenType::Gacha;

  explicit GachaScreen(HomeManager& manager) : PanelScreen(manager) {}

  /// Touches stay blocked until the reveal has begun, or the request has failed.
  Routine GachaStart(int gachaId, MasterGachaConsumeType costType);

 private:
  void InitPanel(HomeGachaPanel& panel) override;
  void OnShow(HomeScreenType /*prevScreen*/) override { Panel()->Reset(); }

  void RefreshCurrencies();
  void RefreshButtons();
  void DrawAgain(int gachaId, MasterGachaConsumeType costType);
  void CloseProduction();
  void RemoveProduction();

  Ref<GachaProduction> productionPanel;
};

}  // namespace home
