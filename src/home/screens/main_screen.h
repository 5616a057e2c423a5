#pragma once

#include "home/home_screen.h"
#include "home/main/home_main_panel.h"

namespace home {

/// The screen with the stage, from which a run starts. Leaving it saves the game.
class MainScreen final : public PanelScreen<HomeMainPanel> {
 public:
  static constexpr auto Type = HomeScreenType::Common;

  explicit MainScreen(HomeManager& manager) : PanelScreen(manager) {}

  /// Also waits for the party's models.
  Routine Load() override;
  Routine Unload() override;
  void Leave(HomeScreenType nextScreen, Action<> proceed) override;

 private:
  void InitPanel(HomeMainPanel& panel) override;
  void OnShow(HomeScreenType) override { Panel()->Reset(); }
  void OnHide() override { Panel()->HideHomeMainPanel(); }

  void StartRun();
  void OpenCollection();
};

}  // namespace home
