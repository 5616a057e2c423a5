/*
 * Checks how a battle's time and lost HP become points. Time and damage are fed in first, and the
 * Calculate calls then turn them into two scores. Nothing is scored unless StartBattle has been
 * called since the last Init; once it has, the skip bonus is added even when the share itself is
 * 0.
 */
#include <gtest/gtest.h>

#include "field/combat/battle/field_battle_score.h"

namespace field {
namespace {

FieldBattleScore Started(int initialHp) {
  FieldBattleScore score;
  score.StartBattle();
  score.SetInitialHp(initialHp);
  return score;
}

TEST(BattleScore, TimeScoreFallsFromTheBestTimeToTheWorst) {
  // Time counts in whole seconds, taken up. A floor whose best time is its worst gives all up to it and none after.
  const struct {
    // 60.1 counts as 61 and gives 100 x (180 - 61) / 120 = 99.2, cut to 99, while 179.5 counts as
    // 180 and gives 0.
    int best, worst;
    float seconds;
    int score;
  } cases[] = {{60, 180, 59.2f, 100}, {60, 180, 60.1f, 99}, {60, 180, 90, 75},    {60, 180, 120, 50},
               {60, 180, 179.5f, 0},  {60, 180, 300, 0},    {60, 60, 58.5f, 100}, {60, 60, 59, 100},
               {60, 60, 59.5f, 100},  {60, 60, 60, 100},    {60, 60, 60.5f, 0},   {60, 60, 61, 0}};
  for (const auto& c : cases) {
    FieldBattleScore score = Started(100);
    score.AddTime(c.seconds);
    score.CalculateTimeScore(c.best, c.worst, 100, /*skipBonus=*/1000);
    EXPECT_EQ(score.TimeScore(), c.score + 1000) << c.seconds << " s against " << c.best << " to " << c.worst;
  }
}

TEST(BattleScore, DamagedScoreIsTheShareOfTheStartingHpThatWasKept) {
  const struct {
    // 51 of 200 keeps 74.5 per cent, which is cut to 74. Damage beyond the HP stops at 0, and a
    // start of 0 HP gives 0.
    int hp, damage, score;
  } cases[] = {{200, 0, 100}, {200, 51, 74}, {200, 200, 0}, {200, 900, 0}, {0, 0, 0}};
  for (const auto& c : cases) {
    FieldBattleScore score = Started(c.hp);
    score.AddDamage(c.damage);
    score.CalculateDamagedScore(100, /*skipBonus=*/500);
    EXPECT_EQ(score.DamagedScore(), c.score + 500) << c.damage << " of " << c.hp;
  }
}

TEST(BattleScore, ABattleThatNeverStartsScoresNothing) {
  FieldBattleScore score = Started(200);
  score.AddTime(10);
  score.CalculateTimeScore(60, 180, 100, 500);
  score.Init();
  EXPECT_EQ(score.TimeScore(), 0) << "Init forgets the last scores";
  // No StartBattle since Init, so not even the skip bonus is given.
  score.CalculateTimeScore(60, 180, 100, 500);
  score.CalculateDamagedScore(100, 500);
  EXPECT_EQ(score.TimeScore(), 0);
  EXPECT_EQ(score.DamagedScore(), 0);
}

TEST(BattleScore, DamageFromEarlierFloorsOfTheSceneLowersALaterFloorsDamagedScore) {
  FieldBattleScore score = Started(100);
  score.AddTime(500);
  score.AddDamage(40);
  // Drops the 500 seconds but keeps the 40 damage, to which the 10 are added.
  score.Init();
  score.StartBattle();
  score.SetInitialHp(100);
  score.AddDamage(10);
  score.CalculateTimeScore(60, 180, 100, 0);
  score.CalculateDamagedScore(100, 0);
  EXPECT_EQ(score.DamagedScore(), 50);
  EXPECT_EQ(score.TimeScore(), 100) << "the time is each battle's own";
}

}  // namespace
}  // namespace field
