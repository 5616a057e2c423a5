/*
 * Checks how a plan spreads unique ids, experience and drops over the enemies of several spawn
 * points. Each point is decoded from JSON with three positions, so every plan deals with groups of
 * three. Points have to be added before Plan is called, since it is built from the list gathered
 * so far.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/scene/template.h"
#include "field/run/events/field_spawn_enemy_point.h"
#include "field/run/rosters/field_enemy_plan.h"
#include "support/engine_test.h"

namespace field {

using testing::ElementsAre;

class EnemyPlan : public test::EngineTest {
 protected:
  // The text passed in is spliced into the component's JSON fields. Doubled braces are literal
  // ones to the formatter, and the children At1 to At3 match the pattern At*.
  void AddPointOfThree(std::string_view fields) {
    const auto json = fmt::format(R"({{"FieldSpawnEnemyPoint": {{"spawnAnotherPosition": "At*", {}}},
        "children": [{{"name": "At1"}}, {{"name": "At2"}}, {{"name": "At3"}}]}})",
                                  fields);
    points.push_back(Template::Decode("Point", json)->Instantiate()->GetComponent<FieldSpawnEnemyPoint>());
  }

  FieldEnemyPlan Plan(int exp, int dropCount) {
    return {points, exp, dropCount, [] { return 0; }};
  }

  std::vector<Ref<FieldSpawnEnemyPoint>> points;
};

TEST_F(EnemyPlan, IdsGoToPositionsInReverseAndTheRestCountUp) {
  AddPointOfThree(R"("enemyUniqueIds": [11, 12, 13])");
  AddPointOfThree(R"("enemyUniqueIds": [21])");
  AddPointOfThree(R"("enemyUniqueIds": [])");
  const auto plan = Plan(0, 0);
  std::vector<int> ids;
  for (const auto& point : points) {
    for (const auto& enemy : plan.EnemiesOf(point)) ids.push_back(enemy.uniqueId);
  }
  // Ids are matched from the last position backwards: three ids come out as 13, 12, 11, and a
  // single 21 lands on the last place. Places without an id count up from 999000, and the count
  // carries on across points.
  EXPECT_THAT(ids, ElementsAre(13, 12, 11, 999000, 999001, 21, 999002, 999003, 999004));
}

TEST_F(EnemyPlan, TheRemainderGoesFirstAndBossesTakeAll) {
  AddPointOfThree(R"("isChara": true)");
  auto plan = Plan(10, 0);
  EXPECT_EQ(plan.CharaBossCount(), 0);
  // 10 split among three enemies is 4, 3 and 3; a fourth request finds nothing left.
  for (const std::optional<int> share : {std::optional(4), {3}, {3}, {}}) EXPECT_EQ(plan.TakeExpShare(false), share);

  AddPointOfThree(R"("isBoss": true, "isChara": true)");
  plan = Plan(30, 0);
  EXPECT_EQ(plan.CharaBossCount(), 3);
  // Once there are bosses, the others get no share, and each of the three bosses takes 30 / 3 =
  // 10.
  EXPECT_EQ(plan.TakeExpShare(false), std::nullopt);
  EXPECT_EQ(plan.TakeExpShare(true), 10);
}

TEST_F(EnemyPlan, ExactlyThatManyCarryDrops) {
  AddPointOfThree(R"("level": 1)");
  for (const auto& [dropCount, carriers] : {std::pair(0, 0), {1, 1}, {2, 2}, {5, 3}}) {
    // Plans are built anew 20 times, so a number of carriers that varied between them would show.
    // Five drops still mean three carriers, one for each enemy.
    for (int attempt = 0; attempt < 20; ++attempt) {
      EXPECT_EQ(std::ranges::count_if(Plan(0, dropCount).EnemiesOf(points[0]), &FieldEnemyPlan::Enemy::carriesDrops),
                carriers);
    }
  }
}

}  // namespace field
