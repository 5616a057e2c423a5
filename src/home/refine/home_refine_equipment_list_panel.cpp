#include "home/refine/home_refine_equipment_list_panel.h"

#include <algorithm>

#include "data/master/master_loader.h"
#include "data/master/rows/equipment.h"
#include "data/save/models.h"

namespace home {

bool HomeRefineEquipmentListPanel::CheckEnablePowerUpSelect(const LocalCollectiveEquip& equip,
                                                            const MasterCollectiveEquip& masterEquip) {
  return equip.Level() < MasterLoader::GetEquipmentMaxLevelByRarity(masterEquip.rarity);
}

bool HomeRefineEquipmentListPanel::CheckEnableFusionBase(const MasterCollectiveEquip& masterEquip) {
  const auto& pieces = LocalModelLoader::Instance().CollectiveEquipBox()->CollectiveEquipList();
  const auto held = std::count_if(pieces.begin(), pieces.end(), [&masterEquip](const auto& piece) {
    return piece->MasterCollectiveEquipId() == masterEquip.GetMasterId();
  });
  return masterEquip.nextRarityCollectiveEquipId != 0 &&
         held > MasterLoader::GetFusionMaterialNumByRarity(masterEquip.rarity);
}

bool HomeRefineEquipmentListPanel::CheckEnableSaleSelect(const LocalCollectiveEquip& equip) {
  return !LocalModelLoader::Instance().Party()->IsEquipedCollectiveEquip(equip.EquipBoxId());
}

}  // namespace home
