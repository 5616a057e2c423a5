#pragma once

#include <vector>

#include "backend/contract/records.h"
#include "home/gacha/gacha_production.h"
#include "home/gacha/home_gacha_panel.h"
#include "home/home_screen.h"

namespace home {

/// The gacha. The back end decides a draw's prizes; this grants and saves them, and then has them revealed.
class GachaScreen final : public PanelScreen<HomeGachaPanel> {
 public:
  static constexpr auto Type = HomeScreenType::Gacha;

  explicit GachaScreen(HomeManager& manager) : PanelScreen(manager) {}

  /// Touches stay blocked until the reveal has begun, or the request has failed.
  Routine GachaStart(int gachaId, MasterGachaConsumeType costType);

  /// Grants a draw's prizes in their order, records them as received and saves. Each prize is judged before it is
  /// granted and after those before it, so only the first of two copies is new; each hero's gacha points run on from
  /// where the one before left them, starting at `gachaPoint`.
  static std::vector<GachaProduction::GachaProductionPrize> Receive(const std::vector<GachaResult>& results,
                                                                    int gachaPoint);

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
