/*
 * Looks up the item's row once, at construction, and for equipment also the equipment id that the
 * row points to.
 */
#include "data/rules/run/local_logic_field_item.h"

#include "data/master/master_loader.h"

namespace data {

// `stack` has to be set before `row`, whose id is read through it.
LocalLogicFieldItem::LocalLogicFieldItem(std::shared_ptr<data::LocalFieldItem> record)
    : stack(std::move(record)), row(MasterLoader::RequireItem(MasterItemId())) {
  if (IsItemCollectiveEquip()) {
    masterCollectiveEquipId = MasterLoader::RequireCollectiveEquip(row->masterCollectiveEquipId)->GetMasterId();
  }
}

}  // namespace data
