#pragma once

#include "home/lists/component_panel_collective_equip.h"
#include "home/lists/icon_filling.h"

namespace home {

/// The screen on which the formation picks the piece for one slot.
class HomeCollectiveEquipPanel : public UIControlBase {
 public:
  using ListMode = ComponentPanelCollectiveEquip::ListMode;

  void InitEdit();
  /// Before each `Reset`. `removeTargetBoxId` is the piece in the slot, or empty.
  void InitEditSetMode(ListMode mode, std::string removeTargetBoxId, Action<> removeFunc,
                       ComponentPanelCollectiveEquip::PieceAction clickEquipFunc, Action<> backClickFunc);
  void Reset();

  void SetUpInSceneAnimation();
  void InSceneAnimation();

  void ReleasePoolIcon();
  void Destroy();

  /// Whether the piece fits that mode's slot and is not worn.
  static bool CheckEnableEditSelect(ListMode mode, const LocalCollectiveEquip& equip,
                                    const MasterCollectiveEquip& masterEquip);

 private:
  Ref<ComponentPanelCollectiveEquip> componentPanelCollectiveEquip;
  FIELDS(componentPanelCollectiveEquip)

  IconFilling asyncLoadIconFunc;
};

}  // namespace home
