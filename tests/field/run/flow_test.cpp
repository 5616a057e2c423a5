/*
 * Plays whole runs from entry to end and checks that the progress, the party, the saves and the
 * loaded world agree. A test usually prepares saves and master rows, enters, waits until the run
 * is live, acts through portals, damage or pauses, and reads the result back. Kill followed by
 * Enter takes a run up again from its saves. Rows and saves have to be in place before Enter,
 * since the run is built from them.
 */
#include "engine/render/model_renderer.h"
#include "engine/ui/text.h"
#include "field/run/field_ui_controller.h"
#include "field/run/run_test.h"
#include "field/run/worldui/field_character_ui_hp_gauge.h"
#include "frame/resources/asset_scene_manager.h"
#include "ui/runscreens/menus/field_continue_window.h"

namespace field {

using RunFlow = RunTest;

TEST_F(RunFlow, ANewRunSavesThePreloadedFieldAndInheritsNoContinues) {
  Prepare();
  // Leaves a used continue in the comeback data, which the new run must not take over.
  Saves().ComebackField()->AddContinue();
  // The run's own draw could not give this field.
  test::AddRow<MasterField>(9002, R"({"levelId": "Test", "bgId": "Test"})");
  test::AddRow<MasterFloor>(901, R"({"fireFieldIds": [9002]})");
  test::AddRow<MasterStage>(901, R"({"floorIds": [901]})");
  // Loads the scene for stage 901 ahead of the run, so Enter has to adopt it. The single start
  // point below shows that no second level was loaded beside it.
  AssetSceneManager::Instance()->LoadBattleScene(901, 0, FloorElement::Fire, true, nullptr, nullptr);
  Enter();
  WaitUntilLive();
  EXPECT_EQ(Progress().MasterFieldId(), 9002);
  EXPECT_EQ(World::FindAllWithTag("FieldStartPoint").size(), 1u);
  EXPECT_EQ(Saves().ComebackField()->ContinueCount(), 0);
  EXPECT_NEAR(run->PartyManager()->GetPlayerCharacterPosition().z, -40, 1);
}

TEST_F(RunFlow, PausesHoldUntilEachKindIsLifted) {
  Start();
  run->PauseWithoutPlayer();
  run->Pause();
  EXPECT_TRUE(run->CanFieldUpdate()) << "a request waits for the next update";
  RunFrames();
  run->PauseByDebug();
  run->Resume();
  RunFrames();
  run->Resume();
  // The ordinary pauses have been resumed by now, so the debug pause alone must hold the delta at
  // zero.
  EXPECT_EQ(run->GetDeltaTime(), 0);
  run->ResumeByDebug();
  run->ChangeGameSpeed(2);
  // A speed of 0 is ignored and the earlier 2 stays in force; otherwise the run would stand still
  // with no pause to lift.
  run->ChangeGameSpeed(0);
  EXPECT_FLOAT_EQ(run->GetDeltaTime(), 2 * Time::Delta());

  run->Pause();
  RunFrames();
  // Lifting the debug pause must not lift an ordinary one.
  run->ResumeByDebug();
  EXPECT_FALSE(run->CanFieldUpdate());
}

// Under the pause menu nothing in the world may move: not the party's motions, nor an effect waiting in its pool.
TEST_F(RunFlow, APausedRunStandsStill) {
  Start(Slime());
  RunSeconds(1);
  run->Pause();
  // A pause takes hold only with a later update, so the first picture is taken well after the
  // request.
  RunSeconds(1.5f);
  const auto places = [] {
    std::map<std::string, std::vector<Matrix>> found;
    for (const auto& drawable : World::FindComponents<Drawable>()) {
      auto& matrices = found[drawable->GetNode().Path()];
      // Drawables that share a path add to the same list, so none hides another.
      matrices.push_back(drawable->GetNode().LocalToWorld());
      if (const auto model = drawable.As<ModelRenderer>()) {
        // A playing motion moves the joints while the node itself stays put, so the node's matrix
        // alone would miss it.
        matrices.insert(matrices.end(), model->JointMatrices().begin(), model->JointMatrices().end());
      }
    }
    return found;
  };
  const auto before = places();
  // Without the ally in the picture the comparison could pass by watching too little.
  ASSERT_TRUE(before.contains("Startup/GameSceneManager/FieldManager/FieldPartyManager/Ally/Wren"));
  RunSeconds(1);
  std::vector<std::string> moved;
  for (const auto& [path, matrices] : places()) {
    // A path found only in the second picture has nothing to be compared with and is left out.
    if (before.contains(path) && before.at(path) != matrices) moved.push_back(path);
  }
  EXPECT_THAT(moved, testing::IsEmpty());
}

TEST_F(RunFlow, PortalsSkipFloorsLoopTheStageAndIgnoreASecondRequest) {
  Start();
  const auto scenery = World::FindByName("Scenery");
  TakePortal("Hard");
  // The change begun by the first portal is under way, so this portal and the way home must both
  // be ignored.
  TakePortal("Easy");
  run->GoHome();
  RunFrames(10);
  EXPECT_TRUE(playtest::ReachableControls().empty()) << "the fade covers the whole screen";
  WaitUntilLive();
  // Hard skips two floors, 1 to 3; had the second request won, this would be 2.
  EXPECT_EQ(Progress().GetCurrentFloorNumber(), 3);

  // Floor 3 is the last of the loop, so one step more wraps round to index 0 and raises the loop
  // count.
  TakePortal("Easy");
  WaitUntilLive();
  EXPECT_EQ(Progress().StageLoopCount(), 1);
  EXPECT_EQ(Progress().CurrentFloorIndex(), 0);
  // The reference turns false if its node is destroyed, so it also tells a kept background from a
  // reloaded one.
  EXPECT_TRUE(scenery) << "the same background stays loaded";
  EXPECT_EQ(World::FindAllWithTag("FieldStartPoint").size(), 1u);
}

TEST_F(RunFlow, EachPortalLeadsToItsOwnElementAndField) {
  Prepare();
  // Each element has one field of its own, so arriving with the wrong field for the element cannot
  // go unnoticed.
  test::AddRow<MasterFloor>(FloorId, R"({"nextFloorElement": "AllocateRandom", "fireFieldIds": [9000],
      "frozenFieldIds": [9001], "thunderFieldIds": [9002], "floorPartyLevelExp": 10,
      "easyPortalSkipFloorNumbers": [1], "normalPortalSkipFloorNumbers": [1], "hardPortalSkipFloorNumbers": [2]})");
  test::AddRow<MasterField>(FieldId + 2, R"({"levelId": "Test", "bgId": "Test"})");
  // Long enough that no portal below starts the next pass, which draws a first floor of its own.
  test::AddRow<MasterStage>(StageId, R"({"floorIds": [900, 900, 900, 900, 900, 900], "stageBaseLevel": 6})");
  Enter();
  WaitUntilLive();
  using Getter = FloorElement (LocalLogicFieldInfo::*)() const;
  using FieldGetter = int (LocalLogicFieldInfo::*)() const;
  // Member pointers let each pass ask the current progress anew, since every floor makes its own
  // promises for the next.
  const struct {
    const char* portal;
    Getter element;
    FieldGetter field;
  } cases[] = {
      {"Easy", &LocalLogicFieldInfo::EasyNextFloorElement, &LocalLogicFieldInfo::EasyNextMasterFieldId},
      {"Normal", &LocalLogicFieldInfo::NormalNextFloorElement, &LocalLogicFieldInfo::NormalNextMasterFieldId},
      {"Hard", &LocalLogicFieldInfo::HardNextFloorElement, &LocalLogicFieldInfo::HardNextMasterFieldId},
      {"Normal", &LocalLogicFieldInfo::NormalNextFloorElement, &LocalLogicFieldInfo::NormalNextMasterFieldId},
  };
  // The skips 1, 1, 2 and 1 lead from floor 1 to 2, 3, 5 and 6, which is just within the six
  // floors of the stage.
  for (const auto& c : cases) {
    // Both must be read before the portal is taken, because on arrival these getters speak of the
    // floor after.
    const FloorElement element = (Progress().*c.element)();
    const int field = (Progress().*c.field)();
    TakePortal(c.portal);
    WaitUntilLive();
    EXPECT_EQ(Progress().FloorElement(), element) << c.portal;
    EXPECT_EQ(Progress().MasterFieldId(), field) << c.portal;
  }
}

// Progress and HP come back from the same floor: the one the hero stood on, not the one he left.
TEST_F(RunFlow, AKilledRunResumesOnTheFloorItStoodOnWithItsLatestHp) {
  Start(Slime());
  WinBattle();
  run->God();
  Choose(0, 2);
  const auto skills = Party().GetEquipmentMasterSkillId();
  TakePortal("Easy");
  WaitUntilLive();
  const auto portals = Progress().SkippingFloorCounts();
  Hurt(HeroController(), 700);
  RunFrames(2);
  // The kill follows directly, so this HP must already have been saved in the two frames before.
  const int hp = Hero().GetHp();

  Kill();
  Enter();
  WaitUntilLive();
  EXPECT_EQ(Progress().GetCurrentFloorNumber(), 2);
  // Floor 1 was won and floor 2 was not, so a flag left over from the earlier floor would show
  // here.
  EXPECT_FALSE(Progress().IsBattleEventCompleted());
  EXPECT_EQ(Hero().GetHp(), hp);
  EXPECT_EQ(Party().GetEquipmentMasterSkillId(), skills);
  EXPECT_EQ(Progress().SkippingFloorCounts(), portals);
}

TEST_F(RunFlow, OnlyARunTakenUpOnAFloorAlreadyWonSaysAtOnceThatTheGatesAreOpen) {
  const auto saysOpen = [] { return !playtest::FindVisible("NextFloorHint/Sign").empty(); };
  Start(Slime());
  WinBattle();
  TakePortal("Easy");
  WaitUntilLive();
  Kill();
  Enter();
  WaitUntilLive();
  // Gives a sign that is wrongly on its way time to appear before its absence is checked.
  RunSeconds(2);
  EXPECT_FALSE(saysOpen()) << "taken up mid-floor, the gates are shut until the win";
  WinBattle();
  RunUntil(saysOpen);

  // This time the kill comes after the win, so the same floor is taken up in its won state.
  Kill();
  Enter();
  WaitUntilLive();
  EXPECT_EQ(Progress().GetCurrentFloorNumber(), 2);
  EXPECT_TRUE(saysOpen()) << "taken up on a floor already won";
}

TEST_F(RunFlow, AWipeSurvivesAKillAndAContinueRevivesBoth) {
  Start(Slime());
  // Saves the floor first, so that the kill below leaves a run to return to.
  run->SaveCurrentFieldData();
  for (const auto& member : run->PartyManager()->PartyControllers()) Hurt(*member, 1'000'000);
  Play("until FieldContinueWindow\nexpect FieldContinueWindow/Frame/Ribbon/Title Your Party Has Fallen");

  Kill();
  Enter();
  Play("until FieldContinueWindow");
  run->UIController()->OnContinueBattle();
  Play("until-gone FieldContinueWindow");
  EXPECT_EQ(Hero().GetHpRatio(), 1);
  EXPECT_EQ(Ally().GetHpRatio(), 1);
  EXPECT_EQ(LocalComebackField::Load()->ContinueCount(), 1);
  // The continue also shows in the score: after one, the last digit of the stage total is 1.
  EXPECT_EQ(Progress().StageTotalScore() % 10, 1);
}

TEST_F(RunFlow, TheContinueWindowShowsTheStagesTotalAndTheLastFloorWon) {
  Start(Slime());
  WinBattle();
  // On the first floor the stage total and the floor total could be equal, and the window could
  // show either unnoticed. The assertion below makes sure they differ.
  TakePortal("Easy");
  WaitUntilLive();
  const int total = Progress().StageTotalScore();
  ASSERT_NE(total, Progress().FloorTotalScore());
  for (const auto& member : run->PartyManager()->PartyControllers()) Hurt(*member, 1'000'000);
  Play("until FieldContinueWindow");
  const auto shown = [](std::string_view row, std::string_view column) {
    const auto window = World::FindComponent<FieldContinueWindow>();
    return window->GetNode().FindDescendant(row)->Find(column)->GetComponent<Text>()->GetText();
  };
  EXPECT_EQ(shown("Current", "Score"), std::to_string(total));
  // The party fell on floor 2, but only floor 1 was won.
  EXPECT_EQ(shown("Current", "Floor"), "1");
}

TEST_F(RunFlow, AHeroWithoutAnAllyKeepsHisOwnHpAndAWholeAllysInTheCheckpoint) {
  Prepare(Slime());
  // An ally id of 0 leaves the party without an ally.
  Saves().Party()->BootParty(HeroId, 0);
  Saves().Save();
  Enter();
  WaitUntilLive();
  ASSERT_FALSE(Party().TryGetAlly());
  Hurt(HeroController(), 10);
  run->SaveCurrentComebackData();
  EXPECT_EQ(Saves().ComebackField()->HeroHpRatio(), Hero().GetHpRatio());
  // Rules out that the ratio matches merely because both sides are still at a full 1.
  EXPECT_LT(Saves().ComebackField()->HeroHpRatio(), 1);
  // An absent ally is recorded as whole, not as fallen.
  EXPECT_EQ(Saves().ComebackField()->AllyHpRatio(), 1);
}

// The review is asked for once, on the tenth floor counted over the loops.
TEST_F(RunFlow, OnlyTheTenthFloorAsksForAReview) {
  Start();
  // Three floors a loop: the ninth is the last of the third loop, the tenth and eleventh begin the fourth.
  const struct {
    int loops, index;
    bool asks;
  } cases[] = {{2, 2, false}, {3, 1, false}, {3, 0, true}, {3, 0, false}};
  // With three floors a loop the cases are floors 9, 11, 10 and 10. Floor 11 comes before 10, so a
  // rule of ten or later would be caught, and the second 10 finds the review already viewed.
  for (const auto& c : cases) {
    Progress().SetStageLoopCount(c.loops);
    Progress().SetCurrentFloorIndex(c.index);
    const bool viewedBefore = Saves().Player()->DidViewReview();
    std::optional<bool> told;
    run->OnBeginSubjugationEnding([&told](bool waits) { told = waits; });
    const int floor = Progress().GetCurrentFloorNumber();
    EXPECT_EQ(!viewedBefore && Saves().Player()->DidViewReview(), c.asks) << "floor " << floor;
    if (!c.asks) EXPECT_EQ(told, false) << "floor " << floor << " goes on at once";
    // The callback writes to a variable that lives only for this pass, so the pass must not end
    // before the callback has come.
    RunUntil([&told] { return told.has_value(); });
  }
}

// The climb ends when the hero falls; the party has fallen only when the ally is down as well.
TEST_F(RunFlow, TheContinueTitleSaysWhoFell) {
  Start(Slime());
  run->SaveCurrentFieldData();
  for (const bool allyFalls : {false, true}) {
    // The ally has to fall first, because the hero's fall is what ends the climb.
    if (allyFalls) Hurt(*run->PartyManager()->PartyControllers().at(1), 1'000'000);
    Hurt(HeroController(), 1'000'000);
    Play(fmt::format("until FieldContinueWindow\nexpect FieldContinueWindow/Frame/Ribbon/Title {}",
                     allyFalls ? "Your Party Has Fallen" : "You Have Fallen"));
    run->UIController()->OnContinueBattle();
    Play("until-gone FieldContinueWindow\nwait 0.5");
  }
}

TEST_F(RunFlow, ASoftRestartAtAnyPointOfAFloorChangeLeavesNoLevelBehind) {
  Prepare(Slime());
  // The frame counts stop the floor change at different stages, from its first frame to well into
  // it, and each pass enters again after the shutdown before it.
  for (const int frames : {1, 20, 23, 26, 30}) {
    Enter();
    WaitUntilLive();
    TakePortal("Easy");
    RunFrames(frames);
    Finish(GameSceneManager::Instance()->Shutdown());
    RunFrames(2);
    EXPECT_FALSE(run || FieldPartyManager::Instance() || FieldEnemyManager::Instance()) << frames;
    EXPECT_FALSE(World::FindWithTag("FieldStartPoint") || World::FindByName("Scenery")) << frames;
  }
}

TEST_F(RunFlow, RunAfterRunLeavesNoNodesBehind) {
  Prepare(Slime());
  const auto nodesAfterARun = [this] {
    Enter();
    WaitUntilLive();
    WinBattle();
    RunSeconds(0.5f);
    Finish(GameSceneManager::Instance()->Shutdown());
    RunFrames(2);
    // Without this the second run would take up the first instead of starting anew. Clearing also
    // drops the stage, which therefore has to be set again.
    Saves().Field()->ClearFieldData();
    Saves().Field()->FieldInfo()->masterStageId = StageId;
    return World::Get().NodeCount();
  };
  // The first run sets the baseline, so whatever is created once and kept does not count as a
  // leak; only growth from run to run does.
  const int first = nodesAfterARun();
  EXPECT_EQ(nodesAfterARun(), first);
}

// The two flags are whether the floor was won and whether the run is settled, and all four pairs
// are played.
class RunEnd : public RunTest, public testing::WithParamInterface<std::tuple<bool, bool>> {};

TEST_P(RunEnd, CreditsPendingLootOnlyForAWonFloor) {
  const auto [isWon, isSettled] = GetParam();
  Prepare(Slime());
  // The run has moved the tutorial on.
  Saves().Field()->FieldInfo()->tutorialProgress = 3;
  Saves().Save();
  Enter();
  WaitUntilLive();
  ASSERT_EQ(Progress().TutorialProgress(), 3);
  // Gold added directly is kept in any case, while drop gold and dropped material stay pending
  // until the floor is won.
  Party().AddGold(100);
  Party().AddDropGold(20);
  test::AddRow<MasterDropItem>(9000, R"({"masterItemId": 101, "dropCount": 3})");
  run->ApplyDropMaterial(9000);
  if (isWon) WinBattle();
  // Read after the battle, so that gold dropped by the win itself is counted along with the 20.
  const int pendingGold = Party().DropGold();

  EndRun(isSettled);
  EXPECT_EQ(Saves().Player()->Gold(), isWon ? 100 + pendingGold : 100);
  const auto ore = Saves().ItemBox()->Find(101);
  EXPECT_EQ(ore ? ore->Count() : 0, isWon ? 3 : 0);
  EXPECT_EQ(Saves().Achievement()->GetCountEquipmentHistory(101), 0) << "ore is no equipment";
  EXPECT_EQ(Saves().Player()->TutorialProgress(), 3);
  EXPECT_EQ(Saves().Achievement()->FloorEnterCount(), 1);
  EXPECT_EQ(Saves().Achievement()->GetMaxScoreInAllHero() > 0, isWon);
  // However it ended, a finished run must not be offered for a comeback.
  EXPECT_FALSE(Saves().Field()->FieldInfo()->IsComebackField());
}

INSTANTIATE_TEST_SUITE_P(WonAndSettled, RunEnd, testing::Combine(testing::Bool(), testing::Bool()));

// What the party shows of an ally: her model, the ring under her and her gauge, with the HP it reads.
struct AllySight {
  bool model = false, ring = false, gauge = false;
  std::string hp;
  bool operator==(const AllySight&) const = default;
};

TEST_F(RunFlow, AFallenAllyIsSeenToFallAndStaysDownUntilAContinue) {
  Start(Slime());
  auto& ally = *run->PartyManager()->PartyControllers().at(1);
  const auto sight = [this] {
    AllySight seen;
    seen.model = run->PartyManager()->AllyCharacter()->GetNode().Find("Wren")->IsActiveInHierarchy();
    seen.ring = !playtest::FindVisible("AllyMarker").empty();
    for (const auto& gauge : World::FindComponents<FieldAllyUIHpGauge>()) {
      // Inactive gauges are passed over, so with none in sight the flag stays false and the HP
      // text empty, which equals a default AllySight.
      if (!gauge->GetNode().IsActiveInHierarchy()) continue;
      seen.gauge = true;
      seen.hp = playtest::VisibleTexts(gauge->GetNode().Path()).at(0);
    }
    return seen;
  };
  ASSERT_EQ(sight(), (AllySight{true, true, true, "2400"}));

  Hurt(ally, 1'000'000);
  RunSeconds(0.5f);
  // The ring goes at once, but the model and the gauge stay for the length of the fall and have
  // gone 2 seconds later.
  EXPECT_EQ(sight(), (AllySight{true, false, true, "0"})) << "she falls where she stood, her gauge empty";
  RunSeconds(2);
  EXPECT_EQ(sight(), AllySight{}) << "and is gone once she has fallen";

  WinBattle();
  TakePortal("Easy");
  WaitUntilLive();
  RunSeconds(1);
  EXPECT_EQ(sight(), AllySight{}) << "she stays down on the next floor";

  Hurt(HeroController(), 1'000'000);
  Play("until FieldContinueWindow");
  run->UIController()->OnContinueBattle();
  Play("until-gone FieldContinueWindow");
  RunSeconds(0.5f);
  EXPECT_EQ(sight(), (AllySight{true, true, true, "2400"})) << "a continue brings her back";
}

}  // namespace field
