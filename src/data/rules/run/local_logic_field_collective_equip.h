#pragma once

#include "data/master/collective_equip_data.h"
#include "data/master/rows/equipment.h"
#include "data/save/run/local_field_item.h"

namespace data {

/// What one carried piece adds to its wearers, worked out once from its row and its level.
class LocalLogicFieldCollectiveEquip : public ICollectiveEquipData {
 public:
  explicit LocalLogicFieldCollectiveEquip(std::shared_ptr<LocalFieldCollectiveEquip> record);

  int MasterCollectiveEquipId() const { return piece->MasterCollectiveEquipId(); }
  int Level() const { return piece->Level(); }
  CollectiveEquipApplyTarget ApplyTarget() const { return row->applyTarget; }
  /// 0 for a piece without a skill, which `MasterSkillIds` lists all the same.
  int GetMasterSkillId() const { return row->masterSkillId.Value(); }

 private:
  void CalcCollectiveEquipParams();

  std::shared_ptr<LocalFieldCollectiveEquip> piece;
  RowPtr<MasterCollectiveEquip> row;
};

}  // namespace data
