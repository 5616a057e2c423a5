/*
 * Joins a run's stack to the master row of its item. The stack is shared: changes of count go
 * through to the record that was passed in, while level, rarity and category come from the row.
 */
#pragma once

#include "data/master/rows/equipment.h"
#include "data/save/run/local_field_item.h"

namespace data {

/// A run's stack of items, together with the item's row.
class LocalLogicFieldItem {
 public:
  explicit LocalLogicFieldItem(std::shared_ptr<data::LocalFieldItem> record);

  std::shared_ptr<data::LocalFieldItem> LocalFieldItem() const { return stack; }
  int MasterItemId() const { return stack->MasterItemId(); }
  int Count() const { return stack->Count(); }
  void Add(int amount) { stack->Add(amount); }
  void Reduce(int amount) { stack->Reduce(amount); }

  int Level() const { return row->level; }
  int Rarity() const { return row->rarity; }
  int CollectiveEquipRarity() const { return row->collectiveEquipRarity; }
  /// 0 for anything but equipment.
  int MasterCollectiveEquipId() const { return masterCollectiveEquipId; }
  // Changes this object alone; neither the stack nor the row is touched.
  void SetMasterCollectiveEquipId(int id) { masterCollectiveEquipId = id; }

  bool IsItemRawWeaponMaterial() const { return row->category == MasterItemCategory::RawWeaponMaterial; }
  bool IsItemWeaponMaterial() const { return IsItemRawWeaponMaterial(); }
  bool IsItemCollectiveEquip() const { return row->category == MasterItemCategory::CollectiveEquip; }

 private:
  // Declared before `row` because members are initialized in this order, and the row's lookup
  // calls `MasterItemId()`, which reads this pointer.
  std::shared_ptr<data::LocalFieldItem> stack;
  RowPtr<MasterItem> row;
  int masterCollectiveEquipId = 0;
};

}  // namespace data
