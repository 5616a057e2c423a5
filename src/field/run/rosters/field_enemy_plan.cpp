/*
 * Settles a floor's enemies once, in the constructor: the first pass gives each spawn position a
 * seed and an id and counts the totals, and those totals then drive the experience shares and the
 * choice of item carriers. Afterwards the groups are only read, while the shares are used up as
 * enemies spawn.
 */
#include "field/run/rosters/field_enemy_plan.h"

#include "engine/core/random.h"
#include "field/run/events/field_spawn_enemy_point.h"

namespace field {

FieldEnemyPlan::FieldEnemyPlan(std::span<const Ref<FieldSpawnEnemyPoint>> points, int partyLevelExp, int dropCount,
                               const std::function<int()>& drawSeed) {
  int avoidanceId = FirstAvoidanceId;
  int enemyCount = 0;
  for (const auto& point : points) {
    const auto places = point->GetSpawnTransforms();
    const auto& configuredIds = point->EnemyUniqueIds();
    Group& group = groups.emplace_back(Group{point, {}});
    // The point's ids go to its positions in reverse; levels are laid out with that in mind.
    std::size_t slot = places.size();
    for (const auto& place : places) {
      --slot;
      // With three positions and configured ids {7, 8} the slots run 2, 1, 0 and give 999000, 8,
      // 7. The avoidance counter runs on across points.
      group.enemies.push_back({place, drawSeed(), slot < configuredIds.size() ? configuredIds[slot] : avoidanceId++});
    }

    const int count = static_cast<int>(places.size());
    enemyCount += count;
    if (point->IsBoss()) bossCount += count;
    if (point->IsBoss() && point->IsChara()) charaBossCount += count;
  }
  ShareExp(partyLevelExp, bossCount > 0 ? bossCount : enemyCount);
  ChooseCarriers(dropCount, enemyCount);
}

void FieldEnemyPlan::ShareExp(int partyLevelExp, int shareCount) {
  if (shareCount <= 0) return;
  expShares.assign(shareCount, partyLevelExp / shareCount);
  // Sharing 10 among 3 gives 3, 3, 4, and the first taker gets the 4.
  expShares.back() += partyLevelExp % shareCount;
}

// Drawn outside the run's saved streams, so a resumed floor may give its items to other enemies.
void FieldEnemyPlan::ChooseCarriers(int dropCount, int enemyCount) {
  for (Group& group : groups) {
    for (Enemy& enemy : group.enemies) {
      // Once dropCount reaches 0 no later enemy passes, as draws start at 0.
      enemy.carriesDrops = Random::Range(0, enemyCount--) < dropCount;
      if (enemy.carriesDrops) --dropCount;
    }
  }
}

std::vector<FieldEnemyPlan::Enemy> FieldEnemyPlan::EnemiesOf(const Ref<FieldSpawnEnemyPoint>& point) const {
  for (const Group& group : groups) {
    if (group.point == point) return group.enemies;
  }
  return {};
}

std::optional<int> FieldEnemyPlan::TakeExpShare(bool isBoss) {
  // On a boss floor an ordinary enemy leaves the shares untouched.
  if (expShares.empty() || (bossCount > 0 && !isBoss)) return std::nullopt;
  const int share = expShares.back();
  expShares.pop_back();
  return share;
}

}  // namespace field
