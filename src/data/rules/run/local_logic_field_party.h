#pragma once

#include "data/rules/characters/local_logic_field_ally.h"
#include "data/rules/characters/local_logic_field_hero.h"
#include "data/rules/run/local_logic_field_item.h"
#include "data/save/run/local_field_party.h"

namespace data {

class LocalLogicFieldCollectiveEquip;
class LocalParty;

/// The rules of a run's party: its two characters with their equipment, what it picks up, and its revivals.
class LocalLogicFieldParty {
 public:
  explicit LocalLogicFieldParty(std::shared_ptr<LocalFieldParty> record);

  /// Sets a new run's party up from the formation at home and the player's boxes.
  void BootParty(const LocalParty& formation);

  std::shared_ptr<LocalFieldParty> CurrentFieldPartyData() const { return party; }
  const std::shared_ptr<data::LocalLogicFieldHero>& LocalLogicFieldHero() const { return hero; }
  /// There is one even in a party without an ally; `TryGetAlly` then gives null.
  const std::shared_ptr<data::LocalLogicFieldAlly>& LocalLogicFieldAlly() const { return ally; }
  std::shared_ptr<data::LocalLogicFieldAlly> TryGetAlly() const { return ally->MasterAllyId() > 0 ? ally : nullptr; }
  std::shared_ptr<IFieldHeroData> PlayerCharacter() const { return hero; }
  std::shared_ptr<IFieldAllyData> AllyCharacter() const { return ally; }

  int LevelExp() const { return party->partyLevelExp; }
  int GetCurrentPartyLevel() const { return party->GetCurrentPartyLevel(); }
  void AddPartyExp(int exp) { party->partyLevelExp += exp; }
  void SetPartyExp(int exp) { party->partyLevelExp = exp; }
  int Gold() const { return party->gold; }
  void AddGold(int gold) { party->gold += gold; }
  const Records<LocalLogicFieldItem>& Items() const { return items; }
  void AddCollectiveEquipItem(int masterCollectiveEquipId, int level);
  void AddCollectiveEquipItem(const LocalFieldCollectiveEquip& piece) {
    AddCollectiveEquipItem(piece.MasterCollectiveEquipId(), piece.Level());
  }

  // What has dropped and is not yet picked up.

  int DropLevelExp() const { return party->dropLevelExp; }
  void AddDropPartyExp(int exp) { party->dropLevelExp += exp; }
  void ReduceDropPartyExp(int exp) { party->dropLevelExp -= exp; }
  void SetDropPartyExp(int exp) { party->dropLevelExp = exp; }

  int DropGold() const { return party->dropGold; }
  void AddDropGold(int gold) { party->dropGold += gold; }
  void ReduceDropGold(int gold) { party->dropGold -= gold; }
  void SetDropGold(int gold) { party->dropGold = gold; }

  int DropHealItemCount() const { return party->dropHealItemCount; }
  void AddDropHealItemCount(int count) { party->dropHealItemCount += count; }
  void ReduceDropHealItemCount(int count) { party->dropHealItemCount -= count; }
  void SetDropHealItemCount(int count) { party->dropHealItemCount = count; }

  const Records<LocalLogicFieldItem>& DropItems() const { return dropItems; }
  /// Does nothing for a drop that has no row.
  void AddDropItem(int masterDropItemId, int bonusCount);
  /// Picks up every dropped stack.
  void AddItemByDropItems();
  void ClearDropItems();

  const Records<LocalFieldCollectiveEquip>& DropCollectiveEquipItems() const { return party->dropCollectiveEquipItems; }
  void ClearDropCollectiveEquipItems() { party->dropCollectiveEquipItems.clear(); }

  // Skills and revivals.

  const std::vector<int>& GetEquipmentMasterSkillId() const { return party->equipmentMasterSkillIds; }
  /// Only lists the skill; the hero and the ally are given it separately.
  void EquipSkill(int masterId) { party->EquipSkill(masterId); }
  bool IsFieldWhereEnemysBulletSlowDown() const { return party->IsFieldWhereEnemysBulletSlowDown(); }

  int RemainingAdsResurrectionCount() const { return party->remainingAdsResurrectionCount; }
  int RemainingSkillResurrectionCount() const { return hero->GetResurrectionCountRemaining(); }
  bool CanSkillResurrect() const { return RemainingSkillResurrectionCount() > 0; }
  bool CanResurrect() const { return RemainingAdsResurrectionCount() > 0 || CanSkillResurrect(); }
  /// Uses up a revival, the hero's own first.
  void Resurrect();

 private:
  void InitCollectiveEquip();
  void InitCollectiveEquipSkills();

  std::shared_ptr<LocalFieldParty> party;
  std::shared_ptr<data::LocalLogicFieldHero> hero;
  std::shared_ptr<data::LocalLogicFieldAlly> ally;
  /// One for each of the record's, in the same order.
  Records<LocalLogicFieldItem> items, dropItems;
  Records<LocalLogicFieldCollectiveEquip> collectiveEquips;
};

}  // namespace data
