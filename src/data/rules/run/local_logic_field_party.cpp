/*
 * Applies the rules of a run's party on top of its record. The constructor wraps the record's
 * hero, ally and stacks in rule objects, and `BootParty` then fills them from the formation at
 * home. Stacks are kept in two parallel lists, rule objects and records, which have to grow and be
 * cleared together. Equipment is summed per character first, and skills are handed out from those
 * sums.
 */
#include "data/rules/run/local_logic_field_party.h"

#include <stdexcept>

#include "data/master/master_loader.h"
#include "data/rules/run/local_logic_field_collective_equip.h"
#include "data/save/models.h"

namespace data {
namespace {

constexpr int StartingPartyLevel = 1;

template <class Facade, class Record>
Records<Facade> WrapAll(const Records<Record>& records) {
  Records<Facade> facades;
  for (const auto& record : records) facades.push_back(std::make_shared<Facade>(record));
  return facades;
}

/// Adds to the item's stack, making it in both lists if need be.
void AddToStack(Records<LocalLogicFieldItem>& facades, Records<LocalFieldItem>& records, int masterItemId, int count) {
  auto stack = FindRecord(facades, &LocalLogicFieldItem::MasterItemId, masterItemId);
  if (!stack) {
    stack = std::make_shared<LocalLogicFieldItem>(std::make_shared<LocalFieldItem>(masterItemId));
    facades.push_back(stack);
    // The record's list gets the same object that the new facade wraps, so the addition below
    // shows in both lists.
    records.push_back(stack->LocalFieldItem());
  }
  stack->Add(count);
}

// Takes the list by value, so erasing the pieces not meant for this wearer leaves the caller's
// list whole. A piece whose target has both flags counts in both sums.
std::shared_ptr<CollectiveEquipController> SumFor(CollectiveEquipApplyTarget wearer,
                                                  Records<LocalLogicFieldCollectiveEquip> pieces) {
  std::erase_if(pieces, [wearer](const auto& piece) { return !HasFlag(piece->ApplyTarget(), wearer); });
  return std::make_shared<CollectiveEquipController>(pieces);
}

template <class Member>
void EquipSkillsOfEquipment(Member& member) {
  for (const int id : member.GetCollectiveEquipData()->MasterSkillIds()) {
    if (const auto skill = MasterLoader::LoadSkill(id)) member.EquipSkill(*skill);
  }
}

}  // namespace

LocalLogicFieldParty::LocalLogicFieldParty(std::shared_ptr<LocalFieldParty> record)
    : party(std::move(record)),
      hero(std::make_shared<data::LocalLogicFieldHero>(party->hero, StartingPartyLevel)),
      ally(std::make_shared<data::LocalLogicFieldAlly>(party->ally, StartingPartyLevel)),
      items(WrapAll<LocalLogicFieldItem>(party->items)),
      dropItems(WrapAll<LocalLogicFieldItem>(party->dropItems)) {
  // Only the sums are built here. Skills are left to `BootParty`, so wrapping an existing record
  // does not equip them again.
  InitCollectiveEquip();
}

void LocalLogicFieldParty::BootParty(const LocalParty& formation) {
  const auto heroBox = LocalModelLoader::Instance().HeroBox();
  const auto ownedHero = heroBox->Find(formation.PlayerHero()->MasterHeroId());
  if (!ownedHero) throw std::runtime_error("the party's hero is not in the hero box");
  hero->SetMasterHeroId(ownedHero->MasterHeroId());
  hero->SetRarity(ownedHero->Rarity());

  if (formation.Ally()->Exists()) {
    ally->SetMasterAllyId(formation.Ally()->MasterAllyId());
    const auto ownedAlly = heroBox->Find(ally->MasterAllyId());
    // A missing hero stops the start of the run, but an ally without an entry in the box goes on
    // with rarity 0.
    ally->SetRarity(ownedAlly ? ownedAlly->Rarity() : 0);
  }

  party->Carry(formation.EquippedPieces());
  // Replaces the sums made by the constructor. It has to come before the skills, which are read
  // from `collectiveEquips` and the new sums.
  InitCollectiveEquip();
  InitCollectiveEquipSkills();
}

void LocalLogicFieldParty::InitCollectiveEquip() {
  collectiveEquips = WrapAll<LocalLogicFieldCollectiveEquip>(party->equipedCollectiveEquipItems);
  hero->InitCollectiveEquip(SumFor(CollectiveEquipApplyTarget::Player, collectiveEquips));
  ally->InitCollectiveEquip(SumFor(CollectiveEquipApplyTarget::Allys, collectiveEquips));
}

void LocalLogicFieldParty::InitCollectiveEquipSkills() {
  for (const auto& piece : collectiveEquips) {
    // A piece's own skill is listed in the party's record; an id of 0 or less means none. The
    // skills of the sums go to the characters themselves below.
    if (piece->GetMasterSkillId() > 0) EquipSkill(piece->GetMasterSkillId());
  }
  EquipSkillsOfEquipment(*hero);
  EquipSkillsOfEquipment(*ally);
}

// The piece only becomes available; what is worn, and so the sums, stays as it is.
void LocalLogicFieldParty::AddCollectiveEquipItem(int masterCollectiveEquipId, int level) {
  party->availableCollectiveEquipItems.push_back(
      std::make_shared<LocalFieldCollectiveEquip>(masterCollectiveEquipId, level));
}

void LocalLogicFieldParty::AddDropItem(int masterDropItemId, int bonusCount) {
  const auto drop = MasterLoader::FindDropItem(masterDropItemId);
  // A row with a drop count of 2 and a bonus of 1 adds 3 to the stack.
  if (drop) AddToStack(dropItems, party->dropItems, drop->masterItemId.Value(), drop->dropCount + bonusCount);
}

void LocalLogicFieldParty::AddItemByDropItems() {
  for (const auto& drop : dropItems) AddToStack(items, party->items, drop->MasterItemId(), drop->Count());
  // Without this, a second call would add the same drops again.
  ClearDropItems();
}

void LocalLogicFieldParty::ClearDropItems() {
  party->dropItems.clear();
  dropItems.clear();
}

// With neither kind of revival left, nothing changes.
void LocalLogicFieldParty::Resurrect() {
  if (CanSkillResurrect()) {
    hero->ReduceResurrectionCount();
  } else if (party->remainingAdsResurrectionCount > 0) {
    --party->remainingAdsResurrectionCount;
  }
}

}  // namespace data
