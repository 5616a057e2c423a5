/*
 * Lets the player fill, swap or clear one equipment slot of the party. The mode setter hands the
 * panel callbacks that remember the slot and the piece now in it. A choice goes through
 * SetEquipment, and the screen returns to the formation only if the party was changed.
 */
#include "home/screens/collective_equip_screen.h"

#include "data/master/master_loader.h"
#include "data/master/rows/equipment.h"
#include "data/save/models.h"

namespace home {
namespace {

using Category = MasterCollectiveEquipCategoryTypeId;
using ListMode = HomeCollectiveEquipPanel::ListMode;

ListMode ListModeOf(HomeAllyPanel::EquipSelect slot) {
  using enum HomeAllyPanel::EquipSelect;
  if (slot == Body1 || slot == Body2) return ListMode::EditBody;
  // The range test relies on the four accessory slots being declared in a row. Whatever is neither
  // body nor accessory counts as head.
  if (slot >= Accessory1 && slot <= Accessory4) return ListMode::EditAccessory;
  return ListMode::EditHead;
}

// Counts the worn pieces of the same category as the given one. With two worn in an armour
// category, 2 >= 2 holds and a third is refused; accessories reach their limit at four.
bool WearsAllItMayOfThatKind(const LocalParty& party, std::string_view boxId) {
  constexpr int ArmorLimit = 2, AccessoryLimit = 4;
  const auto category = LocalParty::TryGetCategoryTypeId(boxId);
  const auto worn =
      std::ranges::count(party.ValidateCollectiveEquipBoxIds(), category, LocalParty::TryGetCategoryTypeId);
  return worn >= (category == Category::Accessory ? AccessoryLimit : ArmorLimit);
}

}  // namespace

void CollectiveEquipScreen::SetHomeCollectiveEquipMode(EquipSelect select, const std::string& editTargetId) {
  const Action<> back = SwitchTo(HomeScreenType::Ally);
  const auto remove = [back, editTargetId] {
    if (!editTargetId.empty() && LocalModelLoader::Instance().Party()->UnequipCollectiveEquip(editTargetId)) back();
  };
  const auto choose = [back, select, editTargetId](const std::string& boxId) {
    if (SetEquipment(select, boxId, editTargetId)) back();
  };
  Panel()->InitEditSetMode(ListModeOf(select), editTargetId, remove, choose, back);
  Panel()->Reset();
}

bool CollectiveEquipScreen::SetEquipment(EquipSelect select, const std::string& targetBoxId,
                                         const std::string& editTargetId) {
  const auto party = LocalModelLoader::Instance().Party();
  const auto piece = LocalModelLoader::Instance().CollectiveEquipBox()->TryGetCollectiveEquip(targetBoxId);
  if (!piece) return false;
  const auto row = MasterLoader::RequireCollectiveEquip(piece->MasterCollectiveEquipId());
  if (!HomeCollectiveEquipPanel::CheckEnableEditSelect(ListModeOf(select), *piece, *row)) return false;
  if (party->IsEquipedCollectiveEquip(targetBoxId)) return false;
  // Only an empty slot needs the limit. A swap takes one piece off for the one it puts on, so the
  // count cannot grow.
  if (editTargetId.empty() && WearsAllItMayOfThatKind(*party, targetBoxId)) return false;

  // All refusals lie above this line, so a refused choice leaves the party as it was.
  if (!editTargetId.empty()) party->UnequipCollectiveEquip(editTargetId);
  party->EquipCollectiveEquip(static_cast<int>(select), targetBoxId);
  return true;
}

}  // namespace home
