#include "field/run/run_test.h"
#include "playtest/autopilot.h"

namespace field {

class Tower : public RunTest, public testing::WithParamInterface<int> {
 protected:
  static constexpr int PastFirstBoss = 10;
  /// That floor's number, with the twenty of the first climb below it.
  static constexpr int LastFloor = 20 + PastFirstBoss + 1;
};

// Finds whatever stops a run for good: a wave that cannot be reached, a door that stays shut, a missing asset. The
// second climb has levels of its own below its first boss.
TEST_P(Tower, CanBeClimbedPastTheSecondLoopsFirstBoss) {
  PrepareTower(GetParam(), GetParam() + 1);
  // The party strikes twenty times as hard, so that the floors take less fighting. It still has to reach every wave
  // and every boss, and every floor still has to load and open its door.
  for (const int id : MasterLoader::GetHeroIdList()) {
    std::const_pointer_cast<MasterHero>(MasterLoader::RequireHero(id))->resultAttackCorrectionRate *= 20;
  }
  Enter();
  playtest::Autopilot(*player).PlayUntil(
      [this] {
        Hero().SetHpRatio(1);
        return Progress().StageLoopCount() == 1 && Progress().CurrentFloorIndex() == PastFirstBoss &&
               run->CanFieldUpdate();
      },
      LastFloor);
  EXPECT_TRUE(Saves().Player()->DidViewReview());
}

INSTANTIATE_TEST_SUITE_P(ByHero, Tower, testing::Values(1, 3, 5));

}  // namespace field
