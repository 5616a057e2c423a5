#pragma once

#include "data/master/rows/table_list.h"
#include "ui/toolkit/ui_control_base.h"

namespace data {
class LocalCollectiveEquip;
}

namespace home {

/// The screen on which equipment is powered up, fused and sold.
class HomeRefineEquipmentListPanel : public UIControlBase {
 public:
  // Which pieces can be picked on each tab.
  static bool CheckEnablePowerUpSelect(const LocalCollectiveEquip& equip, const MasterCollectiveEquip& masterEquip);
  static bool CheckEnableFusionBase(const MasterCollectiveEquip& masterEquip);
  static bool CheckEnableSaleSelect(const LocalCollectiveEquip& equip);
};

}  // namespace home
