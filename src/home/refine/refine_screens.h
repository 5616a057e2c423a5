#pragma once

#include "home/home_screen.h"
#include "home/refine/home_fusion_panel.h"
#include "home/refine/home_refine_equipment_list_panel.h"

namespace home {

class FusionProduction;

/// Powering up and selling equipment. Neither is saved at once.
class RefineEquipmentListScreen final : public PanelScreen<HomeRefineEquipmentListPanel> {
 public:
  static constexpr auto Type = HomeScreenType::RefineEquipmentList;

  explicit RefineEquipmentListScreen(HomeManager& manager) : PanelScreen(manager) {}

  /// Does nothing when the player cannot pay, or the piece is at its last level.
  void PowerUpEquip(const std::string& boxId);
  /// Asks first.
  void SaleEquip(const std::vector<std::string>& boxIds);

 private:
  void InitPanel(HomeRefineEquipmentListPanel& panel) override;
  void OnShow(HomeScreenType prevScreen) override;
  void OnLeave(HomeScreenType nextScreen) override;

  void GoFusion(const std::string& baseBoxId);
  void CompleteSale(const std::vector<std::string>& boxIds);
};

/// Fusing pieces of one kind into the next rarity, which is saved at once.
class FusionScreen final : public PanelScreen<HomeFusionPanel> {
 public:
  static constexpr auto Type = HomeScreenType::Fusion;

  explicit FusionScreen(HomeManager& manager) : PanelScreen(manager) {}

  void SetFusionMode(const std::string& baseBoxId) { Panel()->Reset(baseBoxId); }
  bool ExecuteFusion(const std::string& baseBoxId, const HomeFusionPanel::Materials& materialBoxIds);

 private:
  void InitPanel(HomeFusionPanel& panel) override;
  void OnLeave(HomeScreenType) override { Panel()->ReleasePoolIcon(); }

  void CloseProduction();

  Ref<FusionProduction> fusionProductionPanel;
};

}  // namespace home
