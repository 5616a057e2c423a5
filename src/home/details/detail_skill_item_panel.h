#pragma once

#include "home/details/detail_panel_base.h"

namespace home {

/// The popup of an item or a skill.
class DetailSkillItemPanel : public DetailPanelBase {
 public:
  // Both do nothing for an id of 0 or less.
  void SetItemDetail(int masterItemId);
  void SetSkillDetail(int masterSkillId);
  void SetStatusPanel(int iconId, int nameTextId, int descriptionTextId);

 private:
  Ref<Node> itemIcon;
  Ref<Text> itemName, itemDescription;
  FIELDS_WITH(DetailPanelBase, itemIcon, itemName, itemDescription)
};

}  // namespace home
