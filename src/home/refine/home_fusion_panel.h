#pragma once

#include "home/lists/component_panel_collective_equip.h"
#include "home/lists/icon_filling.h"

namespace home {

/// The screen that shows a fusion's base and result, and on which its materials are picked.
class HomeFusionPanel : public UIControlBase {
 public:
  static constexpr std::size_t MAX_MATERIAL_NUM = 5;
  /// A box id per slot; an empty one is an empty slot.
  using Materials = std::array<std::string, MAX_MATERIAL_NUM>;
  using FusionAction = Action<std::string, Materials>;

  using UIControlBase::Init;
  void Init(FusionAction fusionButtonClickFunc, Action<> backButtonClickFunc);
  void Reset(const std::string& inFusionBaseEquipmentBoxId);
  void ReleasePoolIcon();
  void Destroy();

  void SelectFusionEquip(const std::string& boxId);
  bool TryRemoveSelectEquip(const std::string& boxId);
  void FusionButtonInteractable(bool active);
  void OnFusionButtonClickFunc();

  /// Whether the base has a next rarity, and the materials are just as many of its own kind as that takes.
  static bool CheckFusion(const std::string& baseEquipBoxId, const Materials& materialEquipBoxIds);
  static bool CheckEnableFusionMaterialSelect(int baseMasterCollectiveEquipId, const LocalCollectiveEquip& equip);

 private:
  void ReleaseIcon(Ref<UIIcon>& icon);

  Ref<ComponentPanelCollectiveEquip> collectEquipPanel;
  Ref<Button> fusionExeButton;
  Ref<Node> beforeEquipTransform, afterEquipTransform, equippedMaker;
  Ref<Text> beforeEquipText, afterEquipText;
  /// The parent of each is the visible slot.
  std::array<Ref<Node>, MAX_MATERIAL_NUM> materialIconList;
  std::array<Ref<Image>, MAX_MATERIAL_NUM> materialSelectedMaker;
  FIELDS(collectEquipPanel, fusionExeButton, beforeEquipTransform, afterEquipTransform, equippedMaker, beforeEquipText,
         afterEquipText, materialIconList, materialSelectedMaker)

  Ref<UIIcon> beforeEquipPoolIcon, afterEquipPoolIcon;
  std::array<Ref<UIIcon>, MAX_MATERIAL_NUM> materialIconPoolList;
  Materials materialEquipmentBoxIds;
  std::shared_ptr<LocalCollectiveEquip> fusionBaseLocalCollectiveEquip;
  FusionAction onFusionButtonClickFunc;
  IconFilling filling;
};

}  // namespace home
