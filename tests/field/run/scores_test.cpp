#include "engine/core/files.h"
#include "engine/ui/text.h"
#include "field/run/run_test.h"
#include "platform/analytics/analytics_sink.h"
#include "ui/runscreens/menus/field_pose_panel.h"
#include "ui/runscreens/menus/field_result_panel.h"
#include "ui/runscreens/run_labels.h"

namespace field {
namespace {

using RunScores = RunTest;

constexpr int EnemyId = 9100;

/// Whether the pause menu marks its score or floor as a new best.
bool IsMarkedBest(std::string_view which) {
  Ref<Node> menu;
  World::Get().Root().Walk(Inactive::Include, [&menu](Node& node) {
    if (!menu && node.GetComponent<FieldPosePanel>()) menu = node;
  });
  return menu->FindDescendant(which)->Find("Best")->GetComponent<Text>()->IsEnabled();
}

TEST_F(RunScores, AKillScoresItsEnemysOwnWithItsLevelAndLoopBonusesRoundedDown) {
  Start();
  test::AddRow<MasterGameParameter>(SingleRowId, R"({"KillScoreBonusRatio": 0.5, "KillScoreBonusLoopRatio": 1.5})");
  TakePortal("Easy");
  WaitUntilLive();
  // score = killScore + floor(0.5 x (level - 1) + floor(1.5 x loops)), and nothing below 1.
  const struct {
    int enemyId, killScore, level, loops, score;
  } cases[] = {
      {EnemyId, 0, 1, 0, 0}, {EnemyId, 1, 1, 0, 1}, {EnemyId, 2, 1, 0, 2}, {EnemyId, -1, 2, 0, 0},
      {EnemyId, 0, 2, 0, 0}, {EnemyId, 0, 3, 0, 1}, {EnemyId, 0, 4, 0, 1}, {EnemyId, 0, 5, 0, 2},
      {EnemyId, 0, 1, 1, 1}, {EnemyId, 0, 2, 1, 1}, {EnemyId, 0, 1, 2, 3}, {EnemyId, 3, 3, 2, 7},
      {1, 5, 1, 0, 5},       {0, 5, 1, 0, 0},       {-1, 5, 1, 0, 0},
  };
  for (const auto& c : cases) {
    test::AddRow<MasterEnemy>(std::max(c.enemyId, 1), fmt::format(R"({{"killScore": {}}})", c.killScore));
    Progress().SetStageLoopCount(c.loops);
    const int before = Progress().StageTotalScore();
    run->KillEnemy(c.enemyId, c.level);
    EXPECT_EQ(Progress().StageTotalScore() - before, c.score * 10)
        << "enemy " << c.enemyId << " of kill score " << c.killScore << ", level " << c.level << ", loop " << c.loops;
  }
}

TEST_F(RunScores, AWonFloorScoresItsMeritTimesItsNumberRoundedUpWithItsLoopBonusRoundedDown) {
  Start(Slime());
  WinBattle();
  // completed = ceil(0.125 x (time + base + damaged) x floor) + floor(2.5 x loops) + 7; the time and damaged scores are
  // their best, 100 each, with 500 more for each floor skipped.
  const struct {
    const char* portal;
    int base, floor, loops, timeAndDamaged, completed;
  } cases[] = {
      {"Easy", 52, 2, 0, 100, 63 + 0 + 7},    // (100 + 52 + 100) x 2 = 504, an eighth 63
      {"Easy", 51, 3, 0, 100, 95 + 0 + 7},    // 753, 94.125
      {"Easy", 50, 4, 1, 100, 125 + 2 + 7},   // 1000, 125; the stage again, 2.5
      {"Easy", 51, 5, 1, 100, 157 + 2 + 7},   // 1255, 156.875
      {"Hard", 50, 7, 2, 600, 1094 + 5 + 7},  // 1250 x 7 = 8750, 1093.75; one floor skipped
  };
  for (const auto& c : cases) {
    test::AddRow<MasterGameParameter>(SingleRowId, fmt::format(R"({{"FloorScoreNumberRatioOfFloorCompleted": 0.125,
        "FloorScoreLoopRatioOfFloorCompleted": 2.5, "AdditionalScoreOfFloorCompleted": 7,
        "BaseScoreOfFloorCompleted": {}}})",
                                                               c.base));
    TakePortal(c.portal);
    WaitUntilLive();
    ASSERT_EQ(Progress().GetCurrentFloorNumber(), c.floor);
    ASSERT_EQ(Progress().StageLoopCount(), c.loops);
    WinBattle();
    EXPECT_EQ(Progress().FloorTimeScore(), c.timeAndDamaged * 10) << "floor " << c.floor;
    EXPECT_EQ(Progress().FloorDamagedScore(), c.timeAndDamaged * 10) << "floor " << c.floor;
    EXPECT_EQ(Progress().FloorCompleteScore(), c.completed * 10) << "floor " << c.floor;
  }
}

TEST_F(RunScores, OnlyAScoreOrFloorAboveTheBestIsMarkedANewBest) {
  Start(Slime());
  auto& records = *Saves().Achievement();
  records.CountUpFloorEnterCount(1);
  test::AddRow<MasterEnemy>(EnemyId, R"({"killScore": 1})");
  for (const int overTheBest : {1, 0, -1}) {
    const int total = Progress().StageTotalScore() + 10;
    records.UpdateMaxScore(HeroId, total - overTheBest);
    run->KillEnemy(EnemyId, 1);
    ASSERT_EQ(Progress().StageTotalScore(), total);
    EXPECT_EQ(IsMarkedBest("Score"), overTheBest > 0) << total << " against " << total - overTheBest;
  }

  // A floor marks its score as it begins, and its floor once won. The first floor is won first, so that the stage's
  // total rises above the best that the kills left.
  WinBattle();
  for (const int overTheBest : {1, 0, -1}) {
    const int total = Progress().StageTotalScore();
    records.UpdateMaxScore(HeroId, total - overTheBest);
    TakePortal("Easy");
    WaitUntilLive();
    ASSERT_EQ(Progress().StageTotalScore(), total);
    EXPECT_EQ(IsMarkedBest("Score"), overTheBest > 0) << total << " against " << total - overTheBest << " on arrival";
    const int floor = Progress().GetCurrentFloorNumber();
    records.UpdateMaxFloor(HeroId, floor - overTheBest);
    WinBattle();
    EXPECT_EQ(IsMarkedBest("Floor"), overTheBest > 0) << "floor " << floor << " against " << floor - overTheBest;
  }
}

/// Won or lost on the second floor; gone home or settled after a kill.
class RunCredit : public RunTest, public testing::WithParamInterface<std::tuple<bool, bool>> {};

TEST_P(RunCredit, KeepsTheStagesTotalAndTheLastFloorWon) {
  const auto [isWon, isSettled] = GetParam();
  Start(Slime());
  // So that the time and damaged scores differ.
  test::AddRow<MasterGameParameter>(SingleRowId, R"({"BestDamagedScoreOfFloorCompleted": 300})");
  WinBattle();
  TakePortal("Easy");
  WaitUntilLive();
  if (isWon) WinBattle();
  const int stageTotal = Progress().StageTotalScore();
  ASSERT_NE(stageTotal, Progress().FloorTotalScore());

  // A settled run takes its pending experience along when its floor was won; going home leaves it behind.
  const int perLevel = MasterLoader::LoadGameParameter()->amountOfPartyExpPerPartyLevel;
  run->ApplyDropExp(perLevel);
  const int level = isSettled && isWon
                        ? LocalFieldParty::CalculatePartyLevel(Party().LevelExp() + Party().DropLevelExp())
                        : Party().GetCurrentPartyLevel();
  const int timeScore = Progress().StageTimeScore(), damagedScore = Progress().StageDamagedScore();
  if (isWon) ASSERT_NE(timeScore, damagedScore);

  EndRun(isSettled);
  EXPECT_EQ(Saves().Achievement()->GetMaxScoreInAllHero(), stageTotal);
  EXPECT_EQ(Saves().Achievement()->GetMaxFloorInAllHero(), isWon ? 2 : 1);
  const auto& record = *Saves().Achievement()->AchievementHeroes().at(0);
  EXPECT_EQ(record.MaxTimeScore(), timeScore);
  EXPECT_EQ(record.MaxDamagedScore(), damagedScore);
  EXPECT_EQ(record.MaxPartyLevel(), level);
  const std::string report = ReadFile(platform::AnalyticsSink::File()).value_or("");
  EXPECT_THAT(report.substr(report.rfind("Event08_Result")),
              testing::HasSubstr(fmt::format(R"("floorInfo":"{}:)", isWon ? 2 : 1)));
}

TEST_F(RunScores, TheResultShowsTheLevelWithTheExperienceStillToCome) {
  Start(Slime());
  WinBattle();
  run->ApplyDropExp(MasterLoader::LoadGameParameter()->amountOfPartyExpPerPartyLevel);
  const std::string level = ui::PartyLevelLabel(Party().LevelExp() + Party().DropLevelExp());
  ASSERT_NE(level, ui::PartyLevelLabel(Party().LevelExp()));
  run->GoHome();
  Play("until FieldResultPanel");
  const auto result = World::FindComponent<FieldResultPanel>();
  EXPECT_EQ(result->GetNode().FindDescendant("Level")->Find("Value")->GetComponent<Text>()->GetText(), level);
}

INSTANTIATE_TEST_SUITE_P(WonAndSettled, RunCredit, testing::Combine(testing::Bool(), testing::Bool()));

}  // namespace
}  // namespace field
