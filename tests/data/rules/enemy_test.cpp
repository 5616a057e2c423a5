/*
 * An enemy with a fixed seed is compared with a second random stream of the same seed, which makes
 * the expected draws itself. This pins down not only the results but also the number and order of
 * the draws. Stats and rewards are worked out from table rows and the enemy's level.
 */
#include "data/rules/characters/local_logic_field_enemy.h"
#include "data/save/save_test.h"

namespace data {
namespace {

using testing::ElementsAre;

class EnemyData : public SaveTest {
 protected:
  LocalLogicFieldEnemy enemy{std::make_shared<LocalFieldEnemy>(), /*randomInitSeed=*/42, /*characterLevel=*/5};
  /// Foretells the enemy's draws.
  RandomStream twin{42};
};

TEST_F(EnemyData, StatsAndRewardsGrowWithTheLevel) {
  Row<MasterMonster>(3, R"({"baseHp": 40, "growthRateHp": 5, "criticalRate": 1500, "canMoveOnWater": true})");
  Row<MasterEnemy>(8,
                   R"({"masterMonsterId": 3, "dropGoldBase": 10, "dropGoldGrowthRate": 3, "additinalDropExpBase": 2})");
  enemy.SetEnemyId(8);
  enemy.SetDropExp(30);
  // Growth counts from level 1, so level 5 adds four times the rate: 40 + 5 * 4 = 60 HP, and 10 +
  // 3 * 4 = 22 gold.
  EXPECT_EQ(enemy.GetHp(), 60);
  EXPECT_EQ(enemy.GetOriginCriticalRate(), 1.5f);
  EXPECT_TRUE(enemy.HasWaterSurfaceMovementSkill());
  EXPECT_FALSE(enemy.HasBounceWallSkill());
  EXPECT_EQ(enemy.GetDropGold(), 22);
  EXPECT_EQ(enemy.GetDropExp(), 32);

  // Rewards look the row up at each call, so without it only the experience set by hand is left.
  MasterLoader::ClearCacheDataEnemy();
  EXPECT_EQ(enemy.GetDropGold(), 0);
  EXPECT_EQ(enemy.GetDropExp(), 30);
}

TEST_F(EnemyData, DropsHaveExactlyTheirChancesAndWeights) {
  for (int i = 0; i < 20000; ++i) {
    const int percent = std::array{0, 1, 500, 1000}[i % 4];
    int expected = 0;
    // The item is drawn only once the chance has succeeded. Weights are used up from the end of
    // the list: of 10, draws 0 to 6 give item 3 and 7 to 9 give item 1.
    if (twin.Range(0, 1000) < percent) expected = twin.Range(0, 10) < 7 ? 3 : 1;
    ASSERT_EQ(enemy.PickupMasterDropItem(percent, {1, 2, 3, 4}, {3, 0, 7, 0}), expected);
  }
  EXPECT_EQ(enemy.PickupMasterDropItem(1000, {1, 2}, {0, 0}), 0);
}

TEST_F(EnemyData, TheLastLotteryIsRolledFirstAndTheHealingItemLast) {
  Row<MasterDropItemTable>(1, R"({"lotteryCount": 2, "dropPercents": [1000, 0],
                                  "masterDropItemIds": [5, 6], "lotteryWeights": [1, 1]})");
  for (int i = 0; i < 20; ++i) {
    enemy.InitDrop(1, /*isDrop=*/true);
    // The first draw belongs to the second lottery, whose chance is 0, so no item draw follows it.
    // The next one is the certain lottery, followed by its item.
    twin.Range(0, 1000);
    twin.Range(0, 1000);
    EXPECT_THAT(enemy.GetDropMasterDropItemIdList(), ElementsAre(twin.Range(0, 2) == 0 ? 6 : 5));
    EXPECT_EQ(enemy.GetDropRandomOfHealItem(), twin.Range(0, 1000));
  }

  Row<MasterDropItemTable>(2, R"({"dropPercents": [1000, 1000], "masterDropItemIds": [5], "lotteryWeights": [1]})");
  // In these cases no lottery is rolled at all, and the healing item's draw is the only one made.
  for (const auto& [tableId, isDrop] : {std::pair{1, false}, {2, true}, {404, true}}) {
    enemy.InitDrop(tableId, isDrop);
    EXPECT_THAT(enemy.GetDropMasterDropItemIdList(), testing::IsEmpty());
    EXPECT_EQ(enemy.GetDropRandomOfHealItem(), twin.Range(0, 1000));
  }
}

}  // namespace
}  // namespace data
