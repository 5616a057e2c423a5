#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "frame/vocabulary.h"

namespace field {

class FieldSpawnEnemyPoint;

/// What is settled about a floor's enemies before any of them spawns: their seeds and ids, who carries items, and the
/// shares of the floor's experience.
class FieldEnemyPlan {
 public:
  /// Enemies whose point names no id for them count up from here.
  static constexpr int FirstAvoidanceId = 999000;

  struct Enemy {
    Ref<Node> place;
    int seed = 0;
    int uniqueId = 0;
    bool carriesDrops = false;
  };

  FieldEnemyPlan() = default;
  FieldEnemyPlan(std::span<const Ref<FieldSpawnEnemyPoint>> points, int partyLevelExp, int dropCount,
                 const std::function<int()>& drawSeed);

  bool IsEmpty() const { return groups.empty(); }
  int BossCount() const { return bossCount; }
  int CharaBossCount() const { return charaBossCount; }
  /// In the order of the point's positions; none for a point that was not planned.
  std::vector<Enemy> EnemiesOf(const Ref<FieldSpawnEnemyPoint>& point) const;
  /// The next share for an enemy that is spawning. On a floor with bosses only they get one.
  std::optional<int> TakeExpShare(bool isBoss);

 private:
  struct Group {
    Ref<FieldSpawnEnemyPoint> point;
    std::vector<Enemy> enemies;
  };

  void ShareExp(int partyLevelExp, int shareCount);
  void ChooseCarriers(int dropCount, int enemyCount);

  std::vector<Group> groups;
  int bossCount = 0;
  int charaBossCount = 0;
  /// Used from the end.
  std::vector<int> expShares;
};

}  // namespace field
