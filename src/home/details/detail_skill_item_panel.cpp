/*
 * Fills the popup from master data: an item or skill row supplies an icon id and two text ids, and
 * SetStatusPanel turns those into localized texts and an icon.
 */
#include "home/details/detail_skill_item_panel.h"

#include "data/master/master_loader.h"
#include "data/master/rows/equipment.h"
#include "data/master/rows/skills.h"
#include "engine/scene/component_type.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "frame/behaviours/pointer_receivers.h"

namespace home {

REGISTER_COMPONENT(DetailSkillItemPanel)

void DetailSkillItemPanel::SetItemDetail(int masterItemId) {
  // Without a row nothing is cleared, so the popup keeps what it showed before; a caller can't
  // tell this from the outside.
  if (const auto item = MasterLoader::LoadItem(masterItemId)) {
    SetStatusPanel(item->masterIconId, item->itemNameTextId, item->itemDescriptionTextId);
  }
}

void DetailSkillItemPanel::SetSkillDetail(int masterSkillId) {
  if (const auto skill = MasterLoader::LoadSkill(masterSkillId)) {
    SetStatusPanel(skill->masterIconId, skill->skillNameMasterTextId, skill->skillDescriptionMasterTextId);
  }
}

void DetailSkillItemPanel::SetStatusPanel(int iconId, int nameTextId, int descriptionTextId) {
  itemName->SetText(MasterLoader::GetLocalizedText(nameTextId));
  itemDescription->SetText(MasterLoader::GetLocalizedText(descriptionTextId));
  ShowIcon(itemIcon, iconId);
}

}  // namespace home
