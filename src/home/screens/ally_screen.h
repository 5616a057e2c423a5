#pragma once

#include "home/home_screen.h"
#include "home/main/home_ally_panel.h"

namespace home {

/// The formation, which leads to the hero box or the equipment list for each change.
class AllyScreen final : public PanelScreen<HomeAllyPanel> {
 public:
  static constexpr auto Type = HomeScreenType::Ally;

  explicit AllyScreen(HomeManager& manager) : PanelScreen(manager) {}

  void Leave(HomeScreenType nextScreen, Action<> proceed) override;

 private:
  void InitPanel(HomeAllyPanel& panel) override;
  void OnShow(HomeScreenType) override { Panel()->Reset(); }
  void OnHide() override { Panel()->HideHomeAllyPanel(); }

  void EditCharacter(HomeAllyPanel::CharacterSelect member);
  void EditEquipment(HomeAllyPanel::EquipSelect slot, const std::string& boxId);
};

}  // namespace home
