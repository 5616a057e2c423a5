/*
 * Finds an owned piece by its box id and works out what raising it by one level costs. The cost is
 * built from the piece that the lookup returns, and its gold price and material counts are fixed
 * at that moment. Only the gold check reads the player's balance afresh.
 */
#include "home/refine/owned_piece.h"

#include <algorithm>

namespace home {

std::optional<OwnedPiece> OwnedPiece::Find(std::string_view boxId) {
  const auto record = LocalModelLoader::Instance().CollectiveEquipBox()->TryGetCollectiveEquip(boxId);
  if (!record) return std::nullopt;
  return OwnedPiece{record, MasterLoader::RequireCollectiveEquip(record->MasterCollectiveEquipId())};
}

bool OwnedPiece::IsWorn() const {
  return LocalModelLoader::Instance().Party()->IsEquipedCollectiveEquip(record->EquipBoxId());
}

PowerUpCost::PowerUpCost(const OwnedPiece& piece) {
  const int forgeId = piece.row->masterCollectiveEquipForgeId;
  const auto forge = MasterLoader::RequireCollectiveEquipForge(forgeId);
  gold = MasterLoader::GetCollectiveEquipForgeGoldByLevel(forgeId, piece.Level());
  // `index` walks in step with the item ids, because the needed amount is looked up by position:
  // the third material asks for index 2. An item without a stack counts as 0 held.
  for (int index = 0; const int itemId : forge->levelUpMasterItemIds) {
    const auto stack = LocalModelLoader::Instance().ItemBox()->Find(itemId);
    const int need = MasterLoader::GetCollectiveEquipForgeItemCountByLevel(forgeId, index++, piece.Level());
    materials.push_back({itemId, need, stack ? stack->Count() : 0});
  }
}

bool PowerUpCost::HasGold() const { return LocalModelLoader::Instance().Player()->Gold() >= gold; }

bool PowerUpCost::IsAffordable() const {
  return HasGold() && std::ranges::all_of(materials, [](const Material& each) { return each.held >= each.need; });
}

}  // namespace home
