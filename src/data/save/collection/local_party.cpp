/*
 * Stores the formation by id: a slot holds only a piece's box id, and the piece is looked up in
 * the equipment box when needed. An id whose piece has left the box stays in its slot, but
 * `EquippedPieces` passes over it.
 */
#include "data/save/collection/local_party.h"

#include "data/master/master_loader.h"
#include "data/master/rows/equipment.h"
#include "data/save/collection/local_collective_equip_box.h"
#include "data/save/store/local_model_loader.h"

namespace data {

void LocalParty::OnAfterDeserialize() {
  LocalModel::OnAfterDeserialize();
  // Loaded data may lack either part. Filling it in here lets `BootParty` and the callers of the
  // getters use the pointers without a null check.
  if (!playerHero) playerHero = std::make_shared<LocalPartyHero>();
  if (!ally) ally = std::make_shared<LocalPartyAlly>();
}

void LocalParty::BootParty(int masterHeroId, int masterAllyId) {
  playerHero->Set(masterHeroId);
  ally->Set(masterAllyId);
}

std::vector<std::string> LocalParty::ValidateCollectiveEquipBoxIds() const {
  // Works on a copy, so dropping the empty entries does not move the real slots.
  std::vector<std::string> ids(collectiveEquipBoxIds.begin(), collectiveEquipBoxIds.end());
  std::erase(ids, EquipEmpty);
  return ids;
}

Records<LocalCollectiveEquip> LocalParty::EquippedPieces() const {
  const auto box = LocalModelLoader::Instance().CollectiveEquipBox();
  Records<LocalCollectiveEquip> pieces;
  for (const auto& id : ValidateCollectiveEquipBoxIds()) {
    if (auto piece = box->TryGetCollectiveEquip(id)) pieces.push_back(std::move(piece));
  }
  return pieces;
}

void LocalParty::ChangeCollectiveEquips(const std::vector<std::string>& equipBoxIds) {
  for (std::size_t slot = 0; slot < collectiveEquipBoxIds.size(); ++slot) {
    // Two ids fill slots 0 and 1 and empty slots 2 to 7; ids after the eighth are ignored.
    collectiveEquipBoxIds[slot] = slot < equipBoxIds.size() ? equipBoxIds[slot] : EquipEmpty;
  }
}

bool LocalParty::IsEquipedCollectiveEquip(std::string_view equipBoxId) const {
  return std::ranges::count(collectiveEquipBoxIds, equipBoxId) > 0;
}

bool LocalParty::EquipCollectiveEquip(int slotIndex, std::string_view equipBoxId) {
  // The category lookup serves as the test that the piece is owned and has a row.
  if (IsEquipedCollectiveEquip(equipBoxId) || !TryGetCategoryTypeId(equipBoxId)) return false;
  // A slot outside 0 to 7 throws `std::out_of_range`. A piece already in the slot is replaced.
  collectiveEquipBoxIds.at(slotIndex) = equipBoxId;
  return true;
}

// Takes the id by value because a caller may pass a slot's own string, which the replacement would
// overwrite while still comparing against it.
bool LocalParty::UnequipCollectiveEquip(std::string equipBoxId) {
  if (!IsEquipedCollectiveEquip(equipBoxId)) return false;
  std::ranges::replace(collectiveEquipBoxIds, equipBoxId, EquipEmpty);
  return true;
}

int LocalParty::FindEquipSlotIndex(std::string_view equipBoxId) const {
  const auto slot = std::ranges::find(collectiveEquipBoxIds, equipBoxId);
  // An empty id would otherwise match the first free slot.
  if (equipBoxId == EquipEmpty || slot == collectiveEquipBoxIds.end()) return -1;
  return static_cast<int>(slot - collectiveEquipBoxIds.begin());
}

std::optional<MasterCollectiveEquipCategoryTypeId> LocalParty::TryGetCategoryTypeId(std::string_view equipBoxId) {
  const auto piece = LocalModelLoader::Instance().CollectiveEquipBox()->TryGetCollectiveEquip(equipBoxId);
  const auto row = piece ? MasterLoader::FindCollectiveEquip(piece->MasterCollectiveEquipId()) : nullptr;
  if (!row) return std::nullopt;
  return static_cast<MasterCollectiveEquipCategoryTypeId>(row->masterCollectiveEquipCategoryId);
}

}  // namespace data
