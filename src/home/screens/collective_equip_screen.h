#pragma once

#include "home/home_screen.h"
#include "home/lists/home_collective_equip_panel.h"
#include "home/main/home_ally_panel.h"

namespace home {

/// Picking the piece for one of the party's slots. A change is not saved at once.
class CollectiveEquipScreen final : public PanelScreen<HomeCollectiveEquipPanel> {
 public:
  using EquipSelect = HomeAllyPanel::EquipSelect;

  static constexpr auto Type = HomeScreenType::EditCollectiveEquip;

  explicit CollectiveEquipScreen(HomeManager& manager) : PanelScreen(manager) {}

  // `editTargetId` is the box id of the piece that is in the slot, or empty.
  void SetHomeCollectiveEquipMode(EquipSelect select, const std::string& editTargetId);
  /// Refuses a piece of another kind than the slot's, and one that is worn.
  static bool SetEquipment(EquipSelect select, const std::string& targetBoxId, const std::string& editTargetId);

 private:
  void InitPanel(HomeCollectiveEquipPanel& panel) override { panel.InitEdit(); }
  void OnLeave(HomeScreenType) override { Panel()->ReleasePoolIcon(); }
};

}  // namespace home
