#pragma once

#include "data/master/rows/id.h"
#include "field/run/events/field_event.h"

namespace field {

/// Says which enemy comes, how many of it, and where.
class FieldSpawnEnemyPoint final : public FieldEvent {
 public:
  static constexpr std::string_view PrefabName = "FieldSpawnEnemyPoint";
  static constexpr FieldEventType Type = FieldEventType::SpawnEnemy;

  static std::vector<Ref<FieldSpawnEnemyPoint>> FindAllSpawnEnemyPoint() { return FindAllOf<FieldSpawnEnemyPoint>(); }

  FieldEventType GetEventType() const override { return Type; }

  bool IsBoss() const { return isBoss; }
  /// Whether a boss is a character.
  bool IsChara() const { return isChara; }
  data::Id<data::MasterEnemy> EnemyId() const { return enemyId; }
  /// Before the floor's coefficient is added.
  int Level() const { return level; }
  const std::vector<int>& EnemyUniqueIds() const { return enemyUniqueIds; }
  const std::vector<Ref<Node>>& SpawnAnotherPosition() const { return spawnAnotherPosition; }

  /// One place per enemy: the other positions that exist, or else the point itself.
  std::vector<Ref<Node>> GetSpawnTransforms() const;

 private:
  bool isBoss = false;
  bool isChara = false;
  std::vector<Ref<Node>> spawnAnotherPosition;
  data::Id<data::MasterEnemy> enemyId;
  int level = 1;
  std::vector<int> enemyUniqueIds;
  FIELDS_WITH(FieldEvent, isBoss, isChara, spawnAnotherPosition, enemyId, level, enemyUniqueIds)
};

}  // namespace field
