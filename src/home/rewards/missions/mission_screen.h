#pragma once

#include "home/home_screen.h"
#include "home/rewards/missions/home_mission_panel.h"

namespace home {

/// The missions at home, and the claiming of their rewards.
class MissionScreen final : public PanelScreen<HomeMissionPanel> {
 public:
  static constexpr auto Type = HomeScreenType::Mission;

  explicit MissionScreen(HomeManager& manager) : PanelScreen(manager) {}

  /// Has the back end record the claim. Only then are the rewards granted and shown, and the row removed.
  Routine ReceiveReward(int missionId);

 private:
  void InitPanel(HomeMissionPanel& panel) override;
  void OnShow(HomeScreenType prevScreen) override;
};

}  // namespace home
