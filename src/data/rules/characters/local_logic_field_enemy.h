#pragma once

#include "data/master/rows/characters.h"
#include "data/rules/characters/field_character_data.h"
#include "data/rules/kept_row.h"
#include "data/save/run/random_stream.h"

namespace data {

/// One spawned enemy. It rolls its drops from a stream of its own, so they follow from its seed alone.
class LocalLogicFieldEnemy final : public IFieldEnemyData {
 public:
  LocalLogicFieldEnemy(const std::shared_ptr<LocalFieldEnemy>& record, int randomInitSeed, int characterLevel);

  void InitRandom(int seed) { random = RandomStream(seed); }
  int GetRandomByRandomSeed(int min, int max) override { return random.Range(min, max); }

  int MasterEnemyId() const override { return masterEnemyId; }
  /// Also sets the monster that this enemy is.
  void SetEnemyId(int enemyId);
  int MasterMonsterId() const override { return enemy->masterMonsterId; }
  const RowPtr<data::MasterMonster>& MasterMonster() const { return masterMonster.Get(MasterMonsterId()); }
  void SetLevel(int level) { SetCharacterLevel(level); }
  std::string GetEnemyName() const override;

  /// Rolls the items, if this enemy is to carry any, and then the healing item.
  void InitDrop(int tableId, bool isDrop);
  /// Empty for a table that is missing or inconsistent.
  std::vector<int> CreateDropMasterDropItemIdList(int tableId);
  /// One of the ids by weight, at a chance in thousandths; otherwise 0.
  int PickupMasterDropItem(int percent, const std::vector<int>& masterDropItemIds, const std::vector<int>& weights);
  const std::vector<int>& GetDropMasterDropItemIdList() const override { return dropMasterDropItemIds; }
  int GetDropPercentOfHealItem() const override;
  int GetDropRandomOfHealItem() const override { return dropRandomOfHealItem; }
  /// On top of what its level gives.
  void SetDropExp(int exp) { enemy->dropExp = exp; }
  int GetDropExp() const override;
  int GetDropGold() const override;

  std::vector<int> GetMasterActionSequenceIds() const override { return MasterMonster()->masterActionSequenceIds; }
  int GetActionSequenceLimitCount() const override { return std::numeric_limits<int>::max(); }

 private:
  const MasterAiCharacter& AiRow() const override { return *MasterMonster(); }
  RowPtr<MasterStatBlock> GrowingStats() const override;
  int GrowthStep() const override { return CharacterLevel(); }
  bool HasSkill(AttackUniqueSkill skill) const override;
  int RollThousandths();

  std::shared_ptr<LocalFieldEnemy> enemy;
  int masterEnemyId;
  KeptRow<data::MasterMonster> masterMonster;
  RandomStream random;
  std::vector<int> dropMasterDropItemIds;
  int dropRandomOfHealItem = 0;
};

}  // namespace data
