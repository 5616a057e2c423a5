/*
 * Fills the equipment popup from one of two sources, an owned piece or a master row, and both end
 * in the same routine. An owned piece brings its own level and its worn mark, while a master id
 * stands for a piece as it is first received. Icons are shown through the base class, which holds
 * them until it releases them at closing.
 */
#include "home/details/detail_equip_status_panel.h"

#include "data/master/master_loader.h"
#include "data/master/rows/equipment.h"
#include "data/save/models.h"
#include "engine/scene/component_type.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "frame/behaviours/pointer_receivers.h"
#include "ui/toolkit/text_util.h"

namespace home {

REGISTER_COMPONENT(DetailEquipStatusPanel)

void DetailEquipStatusPanel::SetStatusByBoxId(std::string_view targetEquipBoxId) {
  const LocalModelLoader& saves = LocalModelLoader::Instance();
  const auto piece = saves.CollectiveEquipBox()->TryGetCollectiveEquip(targetEquipBoxId);
  // Leaves before `SetPanel`, so no text or icon is changed for a piece that cannot be found.
  if (!piece) return ImmediatelyCloseWindow();
  SetPanel(*MasterLoader::RequireCollectiveEquip(piece->MasterCollectiveEquipId()), piece->Level(),
           saves.Party()->IsEquipedCollectiveEquip(targetEquipBoxId));
}

void DetailEquipStatusPanel::SetStatusByMasterId(int equipMasterId) {
  SetPanel(*MasterLoader::RequireCollectiveEquip(equipMasterId), /*equipLevel=*/1, /*isEquipped=*/false);
}

void DetailEquipStatusPanel::SetPanel(const MasterCollectiveEquip& equipMaster, int equipLevel, bool isEquipped) {
  const int id = equipMaster.GetMasterId();
  equipName->SetText(MasterLoader::GetLocalizedText(equipMaster.equipNameTextId));
  level->SetText(TextUtil::FractionText(equipLevel, MasterLoader::GetEquipmentMaxLevelByRarity(equipMaster.rarity)));
  hp->SetText(std::to_string(MasterLoader::GetCollectiveEquipMaxHpByLevel(id, equipLevel)));
  power->SetText(std::to_string(MasterLoader::GetCollectiveEquipAllAttackByLevel(id, equipLevel)));

  ShowIcon(equipIcon, equipMaster.masterIconId);
  equippedMark->SetActive(isEquipped);
  ShowSkillOf(equipMaster, skillIcon, *skillDescription);
  // Tests whether the piece names a skill, not whether the skill's row was found, so the note
  // appears exactly when no skill id is set.
  noSkillNote->SetActive(!equipMaster.masterSkillId.IsSet());
}

}  // namespace home
