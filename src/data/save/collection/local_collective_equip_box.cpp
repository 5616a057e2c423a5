/*
 * Keeps owned equipment as single pieces, each under its own box id. A run's stacks and `Unlock`
 * both add through `AddCollectiveEquip`, which checks the limit and gives out the id.
 */
#include "data/save/collection/local_collective_equip_box.h"

#include "data/master/master_loader.h"
#include "data/rules/run/local_logic_field_item.h"
#include "engine/core/crypto.h"

namespace data {

std::shared_ptr<LocalCollectiveEquip> LocalCollectiveEquipBox::TryGetCollectiveEquip(
    std::string_view equipBoxId) const {
  return FindRecord(collectiveEquipList, &LocalCollectiveEquip::EquipBoxId, equipBoxId);
}

bool LocalCollectiveEquipBox::TryRemoveCollectiveEquip(std::string_view equipBoxId) {
  // An unknown id gives null, which equals no stored piece, so nothing is erased and the answer is
  // false.
  return std::erase(collectiveEquipList, TryGetCollectiveEquip(equipBoxId)) > 0;
}

std::shared_ptr<LocalCollectiveEquip> LocalCollectiveEquipBox::AddCollectiveEquip(int masterCollectiveEquipId,
                                                                                  int level) {
  if (IsFull()) return nullptr;
  return collectiveEquipList.emplace_back(
      std::make_shared<LocalCollectiveEquip>(NewEquipBoxId(), masterCollectiveEquipId, level));
}

void LocalCollectiveEquipBox::AddFieldItemList(const Records<LocalFieldItem>& items) {
  for (const auto& item : items) AddStack(LocalLogicFieldItem(item));
}

void LocalCollectiveEquipBox::AddFieldItemList(const Records<LocalLogicFieldItem>& items) {
  for (const auto& item : items) AddStack(*item);
}

void LocalCollectiveEquipBox::Unlock(bool forceAdd) {
  for (const int id : MasterLoader::GetCollectiveEquipIdList()) {
    if (forceAdd || !FindRecord(collectiveEquipList, &LocalCollectiveEquip::MasterCollectiveEquipId, id)) {
      AddCollectiveEquip(id, /*level=*/1);
    }
  }
}

std::string LocalCollectiveEquipBox::NewEquipBoxId() const {
  // The hash is cut to 32 bits, so different GUIDs can give the same id. The loop draws again
  // until the id is unused in this box. Ids are signed numbers as text and may start with a minus.
  while (true) {
    std::string id = std::to_string(static_cast<std::int32_t>(std::hash<std::string>()(NewGuid())));
    if (!TryGetCollectiveEquip(id)) return id;
  }
}

void LocalCollectiveEquipBox::AddStack(const LocalLogicFieldItem& item) {
  if (!item.IsItemCollectiveEquip()) return;
  // A stack of 3 becomes three pieces with separate ids, all at the level of the item's row.
  for (int i = 0; i < item.Count(); ++i) AddCollectiveEquip(item.MasterCollectiveEquipId(), item.Level());
}

}  // namespace data
