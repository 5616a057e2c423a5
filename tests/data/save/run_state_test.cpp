/*
 * Pins down the state of a run: its random streams, the portals of a floor, scores, floor numbers
 * and skill line-ups. Several tests use a twin: the field is deep-copied once its streams are set,
 * the code under test draws from one copy, and the test repeats the draws by hand on the other.
 * The order and the ranges of draws are therefore fixed as firmly as the results, and one draw
 * more or less puts the two copies out of step.
 */
#include <set>

#include "data/rules/run/local_logic_field.h"
#include "data/save/save_test.h"
#include "engine/core/field_values.h"
#include "engine/core/random.h"

namespace data {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

using RunState = SaveTest;

// Takes one draw from each of the eight streams in a fixed order, so a position in the result
// always means the same stream. The full int range makes it very unlikely that two streams agree
// by chance.
std::vector<int> DrawFromEachStream(LocalField& run) {
  std::vector<int> draws;
  for (const auto stream :
       {&LocalField::GetRandomOfEnemy, &LocalField::GetRandomOfLotteryWeapon, &LocalField::GetRandomOfLotterySkill,
        &LocalField::GetRandomOfLotteryDevil, &LocalField::GetRandomOfLotteryFloor,
        &LocalField::GetRandomOfLotteryFloorSkipEasy, &LocalField::GetRandomOfLotteryFloorSkipNormal,
        &LocalField::GetRandomOfLotteryFloorSkipHard}) {
    draws.push_back((run.*stream)(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  }
  return draws;
}

TEST_F(RunState, AResumedRunDrawsWhatItWouldHaveDrawn) {
  const Random::State global = Random::GetState();
  const auto played = DeepCopy(Saves().Field());
  played->ResetRandomSeed();
  // Drawing before the save moves the streams off their seeds, so a save that kept only the seeds
  // would repeat these values after loading.
  const auto first = DrawFromEachStream(*played);
  EXPECT_EQ(std::set(first.begin(), first.end()).size(), 8u);
  EXPECT_EQ(Random::GetState(), global);

  Saves().SetFieldData(DeepCopy(played));
  ASSERT_TRUE(Saves().Field()->Save());
  ReadFilesAgain();
  for (int round = 0; round < 5; ++round) {
    const auto expected = DrawFromEachStream(*played);
    EXPECT_NE(expected, first);
    // Moves the global generator between the two sets of draws, so a stream that leaned on it
    // would differ from its counterpart.
    Random::Value();
    EXPECT_EQ(DrawFromEachStream(*Saves().Field()), expected);
  }
}

TEST_F(RunState, PortalsGetTheElementsThatTheFloorAsksFor) {
  using enum FloorElement;
  LocalField& run = *Saves().Field();
  run.FieldInfo()->floorElement = Thunder;
  const auto outcomes = [&run](LotteryNextFloorElement method) {
    std::set<PerPortal<FloorElement>> seen;
    // Enough rounds to meet every outcome: with 27 even combinations, the chance that 1000 rounds
    // miss one is far below one in a billion. The counts below are 3 * 3 * 3 = 27 for free draws
    // and 3! = 6 for allocated ones.
    for (int i = 0; i < 1000; ++i) {
      run.LotteryNextFieldElement(method);
      seen.insert(run.FieldInfo()->PortalElements());
    }
    return seen;
  };
  EXPECT_THAT(outcomes(LotteryNextFloorElement::Keep), ElementsAre(testing::Each(Thunder)));
  EXPECT_THAT(outcomes(LotteryNextFloorElement::Raw), ElementsAre(testing::Each(Raw)));
  EXPECT_EQ(outcomes(LotteryNextFloorElement::RandomForEachPortal).size(), 27u);
  const auto allocated = outcomes(LotteryNextFloorElement::AllocateRandom);
  EXPECT_EQ(allocated.size(), 6u);
  EXPECT_THAT(allocated, testing::Each(UnorderedElementsAre(Fire, Frozen, Thunder)));
}

TEST_F(RunState, AllocatedElementsGiveTheNormalPortalTheHigherFromARollOfFiftyOn) {
  using enum FloorElement;
  // Seeds from the boot's seed rather than the clock, so that the rolls either side of fifty come on every machine.
  engine::Random::Boot(/*seed=*/7, /*repeatable=*/true);
  LocalField& run = *Saves().Field();
  run.ResetRandomSeed();
  const auto twin = DeepCopy(Saves().Field());
  std::set<int> boundaryRolls;
  for (int i = 0; i < 3000; ++i) {
    const auto easy = static_cast<FloorElement>(twin->GetRandomOfLotteryFloor(0, static_cast<int>(Raw)));
    const int roll = twin->GetRandomOfLotteryFloor(0, 100);
    run.LotteryNextFieldElement(LotteryNextFloorElement::AllocateRandom);
    const auto elements = run.FieldInfo()->PortalElements();
    ASSERT_EQ(elements[0], easy);
    // The higher of the two elements that the easy portal left over. With easy at Fire, a roll of
    // 50 gives the normal portal Thunder, and a roll of 49 gives it Frozen.
    const FloorElement higher = easy == Thunder ? Frozen : Thunder;
    EXPECT_EQ(elements[1] == higher, roll >= 50) << roll;
    // Without this record the loop could pass without ever having met a roll at the limit.
    if (roll >= 49 && roll <= 51) boundaryRolls.insert(roll);
  }
  EXPECT_THAT(boundaryRolls, ElementsAre(49, 50, 51));
}

TEST_F(RunState, EachPortalDrawsHowFarItLeadsFromItsOwnListAndStream) {
  // The three lists lie ten apart, so a count shows which list it came from, and its last digit
  // shows the index drawn.
  Row<MasterFloor>(10, R"({"easyPortalSkipFloorNumbers": [1, 2, 3, 4, 5, 6, 7], "normalPortalSkipFloorNumbers":
      [11, 12, 13, 14, 15, 16, 17], "hardPortalSkipFloorNumbers": [21, 22, 23, 24, 25, 26, 27]})");
  LocalField& run = *Saves().Field();
  run.ResetRandomSeed();
  const auto twin = DeepCopy(Saves().Field());
  for (int i = 0; i < 20; ++i) {
    run.LotterySkippingFloorCount(10);
    const int easy = 1 + twin->GetRandomOfLotteryFloorSkipEasy(0, 7);
    const int normal = 11 + twin->GetRandomOfLotteryFloorSkipNormal(0, 7);
    const int hard = 21 + twin->GetRandomOfLotteryFloorSkipHard(0, 7);
    EXPECT_THAT(run.FieldInfo()->SkippingFloorCounts(), ElementsAre(easy, normal, hard)) << i;
  }
}

TEST_F(RunState, PortalsLeadToFieldsThatSuitTheElementAndThePass) {
  Row<MasterStage>(1, R"({"floorIds": [10, 11, 12]})");
  // A portal that leads nowhere draws no field, not even one of the floor it stands on.
  Row<MasterFloor>(10, R"({"nextFloorElement": "Frozen", "hardPortalSkipFloorNumbers": [5], "frozenFieldIds": [103]})");
  Row<MasterFloor>(11, R"({"frozenFieldIds": [100, 101]})");
  Row<MasterFloor>(12, R"({"frozenFieldIds": [102]})");
  Row<MasterField>(100, R"({"stageLoopCountMax": 0})");
  Row<MasterField>(101, R"({"stageLoopCountMin": 1})");
  Row<MasterField>(102);
  Row<MasterField>(103);

  LocalLogicField run(Saves().Field());
  const auto info = run.LocalLogicFieldInfoData();
  info->Next(1, 0);
  run.LotterySkippingFloorCount(10);
  run.LotteryNextFieldElement(10);
  run.LotteryNextField(1);
  // From floor 10, easy leads one floor on to 11, where field 100 suits the first pass and 101
  // only later ones. Normal has no list and leads nowhere. Hard asks for 5 floors but stops at the
  // stage's last, 12.
  EXPECT_THAT(info->SkippingFloorCounts(), ElementsAre(1, 0, 5));
  EXPECT_EQ(info->EasyNextMasterFieldId(), 100);
  EXPECT_EQ(info->NormalNextMasterFieldId(), 0);
  EXPECT_EQ(info->HardNextMasterFieldId(), 102);

  // Copied before the story group is added, so taking the copy over must not empty the list that
  // the current info has gathered.
  const auto nextPass = info->Copy();
  nextPass->stageLoopCount = 1;
  info->AddPlayStoryGroupID(4);
  info->AddPlayStoryGroupID(4);
  run.SetFieldInfo(nextPass);
  EXPECT_EQ(info->StageLoopCount(), 1);
  EXPECT_THAT(info->PlayStoryGroupID(), ElementsAre(4));
  EXPECT_EQ(run.LotteryMasterFieldIdOfFirstFloor(11, FloorElement::Frozen), 101);
  EXPECT_EQ(run.LotteryMasterFieldIdOfFirstFloor(11, FloorElement::Fire), 0);
}

TEST_F(RunState, APortalLeadsAsFarAsItsCountWithinTheStage) {
  // The result is index + skip held between 1 and 4: 2 + 1 gives 3, 2 + 3 stops at 4, and -1 + 0
  // is raised to 1.
  const struct {
    int index, skip, floor;
  } cases[] = {{-1, 0, 1}, {0, 0, 1}, {0, 1, 1}, {0, 2, 2}, {2, 1, 3}, {2, 2, 4}, {2, 3, 4}, {4, 9, 4}};
  for (const auto& c : cases) {
    LocalFieldInfo info;
    info.currentFloorIndex = c.index;
    EXPECT_EQ(info.GetFloorIndexOfPortal(1, 4, c.skip), c.floor) << c.index << " + " << c.skip;
  }
  LocalFieldInfo info;
  info.currentFloorIndex = 2;
  info.SetSkippingFloorCount(0, 2, 3);
  EXPECT_EQ(info.GetFloorIndexOfEasyPortal(0, 9), 3);
  EXPECT_EQ(info.GetFloorIndexOfNormalPortal(0, 9), 4);
  EXPECT_EQ(info.GetFloorIndexOfHardPortal(0, 9), 5);
  info.SetSkippingFloorCount(-1, 0, 0);
  EXPECT_EQ(info.GetFloorIndexOfEasyPortal(0, 9), 3) << "the easy portal leads on at least one floor";
}

TEST_F(RunState, ScoresAreTenfoldAndEndInTheContinues) {
  LocalFieldInfo info;
  info.AddKillScore(7);
  info.AddKillScore(7);
  info.CompleteBattleEvent(12, 3, 100);
  info.SetContinueScore(12);
  // Ten times 7 + 7 + 100 is 1140. That leaves the last digit free for the continues, which stop
  // at 9, so 12 of them give 1149 and never carry into the score.
  EXPECT_EQ(info.FloorTotalScore(), 1140);
  EXPECT_EQ(info.StageTotalScore(), 1149);

  info.Next(1, 1);
  EXPECT_FALSE(info.isBattleEventCompleted);
  EXPECT_EQ(info.FloorTotalScore(), 0);
  // Ten times this no longer fits in an int, so the sum has to stop at the cap. The time and
  // damage sums still run on from the floor before: 120 + 10 and 30 + 10.
  info.CompleteBattleEvent(1, 1, std::numeric_limits<int>::max());
  info.AddKillScore(100'000'000);
  EXPECT_EQ(info.stageTimeScore, 130);
  EXPECT_EQ(info.stageDamagedScore, 40);
  EXPECT_EQ(info.stageKillScore, 999'999'999);
  EXPECT_EQ(info.StageTotalScore(), 999'999'999);
}

TEST_F(RunState, FloorNumbersRunOnThroughEveryPass) {
  Row<MasterStage>(1, R"({"floorIds": [1, 2, 3, 4, 5]})");
  // A number is loop * 5 + index + 1, so loop 2 and index 2 give 13. Until the battle is completed
  // the previous floor counts. It belongs to the same pass if its index is lower than the current
  // one, otherwise to the pass before: from index 4 to 0 in loop 1 gives 5, then 6. Stage 9 has no
  // row and adds nothing for its loops.
  const struct {
    int stage, loop, prevIndex, index, prevNumber, number;
  } cases[] = {{0, 0, -1, -1, 0, 0},
               {1, 0, 1, 3, 2, 4},
               {1, 1, 4, 0, 5, 6},
               {1, 2, 0, 2, 11, 13},
               {9, 1, 0, 2, 1, 3},
               // A gate that skips a whole pass lands on the index it left, and one either side of it.
               {1, 1, 2, 2, 3, 8},
               {1, 1, 3, 2, 4, 8},
               {1, 1, 1, 2, 7, 8}};
  for (const auto& c : cases) {
    LocalFieldInfo info;
    info.stageLoopCount = c.loop;
    info.Next(c.stage, c.prevIndex);
    info.Next(c.stage, c.index);
    EXPECT_EQ(info.GetSteppingOverFloor(), c.prevNumber);
    info.CompleteBattleEvent(0, 0, 0);
    EXPECT_EQ(info.GetSteppingOverFloor(), c.number);
    EXPECT_EQ(info.IsComebackField(), c.stage > 0);
  }
}

class SkillLottery : public SaveTest {
 protected:
  /// Adds a skill to the hero's table, to be taken once at most.
  void Offer(int id, std::string_view skill, int weight = 10, int weightPerRarity = 0) {
    // The table's lists run in parallel, one index for one skill, so all of them have to grow
    // together. A skill with normal weight 0 gets special weight 1 and can come up only in the
    // special lottery.
    Row<MasterSkill>(id, skill);
    table->masterSkillIds.push_back(Id<MasterSkill>(id));
    table->limitDuplicateCounts.push_back(1);
    table->normalLotteryWeights.push_back(weight);
    table->normalLotteryAdditionalWeights.push_back(weightPerRarity);
    table->specialLotteryWeights.push_back(weight == 0 ? 1 : 0);
    table->specialLotteryAdditionalWeights.push_back(0);
  }

  std::vector<int> LineUp(int number) { return box.TryLineUpSkillOfNormalLottery(run, number).value(); }

  std::shared_ptr<MasterHero> hero = Row<MasterHero>(1, R"({"masterLotterySkillTableId": 1})");
  std::shared_ptr<MasterLotterySkillTable> table = Row<MasterLotterySkillTable>(1);
  LocalLogicField run{Saves().Field()};
  LocalFieldLotterySkillBox box;
};

TEST_F(SkillLottery, WalksTheWeightsFromTheLastCandidate) {
  Offer(1, "{}", 10, 10);
  Offer(2, "{}", 10);
  Offer(3, "{}", 0);
  Offer(4, R"({"applyTarget": "Allys"})");
  box.Init(1, /*rarity=*/3, /*existAlly=*/false);
  const auto twin = DeepCopy(Saves().Field());
  for (int i = 0; i < 200; ++i) {
    // At rarity 3 skill 1 weighs 10 + 2 * 10 = 30 and skill 2 weighs 10, so the roll runs from 0
    // to 39. The walk starts at the last candidate: 0 to 9 is skill 2, the rest skill 1. Skill 3
    // has no normal weight, and skill 4 needs an ally.
    EXPECT_THAT(LineUp(1), ElementsAre(twin->GetRandomOfLotterySkill(0, 40) < 10 ? 2 : 1));
    // The twin draws once a round, so the special lottery must leave this stream where it was.
    EXPECT_THAT(box.TryLineUpSkillOfSpecialLottery(run, 1).value(), ElementsAre(3));
  }
  EXPECT_THAT(box.GetDecorationDisplaySkill(100), testing::Each(testing::AnyOf(1, 2, 159001, 159003, 159004, 159005)));
  EXPECT_FALSE(box.TryLineUpSkillOfNormalLottery(run, 0));
}

TEST_F(SkillLottery, KeepsALineUpVaried) {
  for (const int id : {1, 2}) Offer(id, R"({"paramterCategory": "MaxHp"})");
  Offer(3, R"({"mainCategory": "Special", "specialCategory": "ElementBallFire"})");
  Offer(4, R"({"mainCategory": "Special", "specialCategory": "ElementBallKnockback"})");
  Offer(5, R"({"mainCategory": "Special", "specialCategory": "ElementBallSpeed"})", 40);
  box.Init(1, 1, false);
  // Only one skill of each related pair may come up, so the five on offer fill three places and
  // fallbacks fill the rest. With 40 of the 80 in weight, skill 5 is drawn first about half the
  // time, which tries it both before and after the pair 3 and 4.
  for (int i = 0; i < 20; ++i) {
    EXPECT_THAT(LineUp(6), UnorderedElementsAre(testing::AnyOf(1, 2), testing::AnyOf(3, 4), 5, 159001, 159004, 159005));
  }
}

TEST_F(SkillLottery, FallbacksStandInForTakenSkillsAndNeverRunOut) {
  Offer(1, "{}");
  box.Init(1, 1, false);
  box.EquipSkill(159001);
  EXPECT_THAT(LineUp(1), ElementsAre(1));
  // Skill 1 may be taken once, so nothing on offer is left. Eight places then hold each of the
  // four fallbacks twice, including 159001, which is already equipped.
  box.EquipSkill(1);
  EXPECT_THAT(LineUp(8), UnorderedElementsAre(159001, 159003, 159004, 159005, 159001, 159003, 159004, 159005));
}

}  // namespace
}  // namespace data
