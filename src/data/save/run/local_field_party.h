#pragma once

#include "data/save/run/local_field_character.h"
#include "data/save/run/local_field_item.h"

namespace data {

class LocalCollectiveEquip;

/// The party during a run, with all that it carries. The `drop...` fields hold what lies on the floor and has not been
/// picked up. `LocalLogicFieldParty` has the rules.
struct LocalFieldParty {
  Masked<int> partyLevelExp, gold, dropLevelExp, dropGold, dropHealItemCount;
  /// Revivals besides the hero's own.
  Masked<int> remainingAdsResurrectionCount;
  /// At most one stack per item.
  Records<LocalFieldItem> items, dropItems;
  /// The skills of the carried equipment and those taken since, in order.
  std::vector<int> equipmentMasterSkillIds;
  /// Carried in from home.
  Records<LocalFieldCollectiveEquip> equipedCollectiveEquipItems;
  /// Found in the run.
  Records<LocalFieldCollectiveEquip> availableCollectiveEquipItems, dropCollectiveEquipItems;
  std::shared_ptr<LocalFieldHero> hero = std::make_shared<LocalFieldHero>();
  std::shared_ptr<LocalFieldAlly> ally = std::make_shared<LocalFieldAlly>();

  void BootParty(int masterHeroId, int heroRarity, bool isExistAlly, int masterAllyId, int allyRarity,
                 const Records<LocalCollectiveEquip>& collectiveEquips);
  /// Replaces the carried equipment with copies of owned pieces.
  void Carry(const Records<LocalCollectiveEquip>& collectiveEquips);
  /// Null when the party has no ally.
  std::shared_ptr<LocalFieldAlly> TryGetAlly() const { return ally->masterAllyId > 0 ? ally : nullptr; }

  int GetCurrentPartyLevel() const { return CalculatePartyLevel(partyLevelExp); }
  static int CalculatePartyLevel(int exp);
  /// How far into its level that much experience is, from 0 to 1.
  static float CalculateExpRatioWithoutLevel(int exp);

  bool IsFieldWhereEnemysBulletSlowDown() const { return hero->HasSlowBulletFieldSkill(); }
  void EquipSkill(int masterId) { equipmentMasterSkillIds.push_back(masterId); }

  FIELDS(partyLevelExp, gold, dropLevelExp, dropGold, dropHealItemCount, remainingAdsResurrectionCount, items,
         dropItems, equipmentMasterSkillIds, equipedCollectiveEquipItems, availableCollectiveEquipItems,
         dropCollectiveEquipItems, hero, ally)
};

}  // namespace data
