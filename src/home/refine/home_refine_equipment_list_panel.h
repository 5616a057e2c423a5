#pragma once

#include <map>

#include "engine/core/per_boot.h"
#include "home/lists/component_panel_collective_equip.h"
#include "home/lists/icon_filling.h"

namespace home {

/// The screen on which equipment is picked for a power-up, a fusion or a sale: one list under three tabs.
class HomeRefineEquipmentListPanel : public UIControlBase {
 public:
  enum class RefineListScreen { PowerUp, Fusion, Sale };
  using PieceAction = ComponentPanelCollectiveEquip::PieceAction;
  using SaleAction = Action<std::vector<std::string>>;

  static constexpr int MAX_SALE_EQUIPMENT_SELECT_NUM = 50;
  static constexpr int SALE_SCROLL_OFFSET_Y = 280;

  using UIControlBase::Init;
  void Init(RefineListScreen screen, PieceAction powerUpFunc, SaleAction saleEquipFunc, PieceAction fusionGoButtonFunc);
  void Reset(RefineListScreen toCollectionScreen);
  void Reset() { Reset(currentRefineScreen); }
  void ReleasePoolIcon();
  void Destroy();

  void ChangeToggleNotEventNotify(RefineListScreen toCollectionScreen);
  void ChangeTabCategory(RefineListScreen toCollectionScreen);
  void ChangeEquipmentCategoryNotEventNotify(ComponentPanelCollectiveEquip::CategoryType category);
  void UpdateIconShowStatus() { collectEquipPanel->UpdateIconShowStatus(); }
  void SetUpInSceneAnimation() { collectEquipPanel->SetUpInSceneAnimation(); }
  void InSceneAnimation() { StartRoutine(collectEquipPanel->InSceneAnimation()); }
  bool IsIconAsyncLoading() const { return equipAsyncLoadIconFunc.IsRunning(); }

  // Both empty the selection.
  void BeginSaleMode();
  void EndSaleMode();
  void SelectSaleEquip(const std::string& boxId);
  bool TryRemoveSelectEquip(const std::string& boxId);
  void OnSaleEquip();
  void SaleButtonInteractable(bool active);

  static void UpdateHaveCountList();
  // Which pieces can be picked on each tab. The fusion's test goes by the last count.
  static bool CheckEnablePowerUpSelect(const LocalCollectiveEquip& equip, const MasterCollectiveEquip& masterEquip);
  static bool CheckEnableFusionBase(const MasterCollectiveEquip& masterEquip);
  static bool CheckEnableSaleSelect(const LocalCollectiveEquip& equip);

 private:
  void OpenPowerUp(const std::string& boxId);
  void ClearSelection();
  void ShowSaleTotal();

  /// By `RefineListScreen`.
  std::array<Ref<Toggle>, 3> listTagButton;
  Ref<ComponentPanelCollectiveEquip> collectEquipPanel;
  Ref<Node> saleFrame;
  Ref<ButtonExtention> saleButton;
  Ref<Text> salePriceText;
  Ref<Image> saleSelectedMaker;
  FIELDS(listTagButton, collectEquipPanel, saleFrame, saleButton, salePriceText, saleSelectedMaker)

  RefineListScreen currentRefineScreen = RefineListScreen::PowerUp;
  /// Box ids, in the order of their selection.
  std::vector<std::string> saleEquipmentList;
  bool isSaleEquipmentSelectMode = false;
  PieceAction onPowerUpFunc, onFusionGoButtonFunc;
  SaleAction onSaleEquipFunc;
  IconFilling equipAsyncLoadIconFunc;

  /// How many pieces are owned, by master id.
  static PerBoot<std::map<int, int>> haveCountList;
};

}  // namespace home
