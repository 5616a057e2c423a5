#pragma once

#include <string_view>

#include "home/details/detail_panel_base.h"

namespace home {

/// The popup of one piece of equipment.
class DetailEquipStatusPanel : public DetailPanelBase {
 public:
  /// Closes the popup when the piece is no longer owned.
  void SetStatusByBoxId(std::string_view targetEquipBoxId);
  /// For a prize: at level 1, and not worn.
  void SetStatusByMasterId(int equipMasterId);
  void SetPanel(const MasterCollectiveEquip& equipMaster, int equipLevel, bool isEquipped);

 private:
  Ref<Node> equipIcon, skillIcon, equippedMark;
  Ref<Text> equipName, level, hp, power, skillDescription;
  /// Stands in the place of a skill.
  Ref<Node> noSkillNote;
  FIELDS_WITH(DetailPanelBase, equipIcon, skillIcon, equippedMark, equipName, level, hp, power, skillDescription,
              noSkillNote)
};

}  // namespace home
