/*
 * Checks the manager that runs strikes and damage floors on its own updates. Tests register a
 * strike or spawn a floor, advance the manager in quarter-second steps, and read how many attack
 * areas it offers at each. Times in the master rows are in milliseconds and distances in
 * thousandths of a unit, so one step covers 250 of a delay.
 */
#include "field/run/independent/field_independent_action_manager.h"

#include "field/combat/actions/action_test.h"
#include "field/combat/areas/field_damage_floor.h"

namespace field {
namespace {

class IndependentActions : public ActionTest {
 protected:
  IndependentActions() {
    // The manager is created through a routine that has to run to its end before any test uses it.
    // The hit row defined here is the one the floor rows refer to.
    Routine initializer;
    manager = FieldIndependentActionManager::Create(initializer, nullptr, floor);
    Finish(initializer);
    Define<MasterHit>(Id);
  }

  /// Lasts 2 seconds, and its one hit is open throughout.
  static std::shared_ptr<MasterDamageFloor> AddFloorRow(int id) {
    const auto row = AddRow<MasterDamageFloor>(id);
    row->existTime = 2000;
    row->masterHitIds = {Id};
    // Far longer than the floor's own 2000, so it is the floor's end that closes the hit.
    row->hitDurations = {9000};
    // The lists hold one entry per hit, and this floor has one hit.
    row->hitDelays = row->hitForwardOffsetDistance = row->hitAngleOffset = row->hitMasterEffectIds = {0};
    return row;
  }

  void Spawn(int id, Vector3 at = {}, Vector3 direction = Vector3::Forward,
             FieldPartyCategory side = FieldPartyCategory::Ally) {
    // The request names the hero as owner for either side; only the side decides whose list the
    // area lands in.
    FieldDamageFloorParamter request(hero, id);
    request.Set(side, at, direction);
    manager->SpawnDamageFloor(request);
  }

  /// For each frame of a quarter second, how many areas the party has.
  std::string Count(int frames) {
    std::string counts;
    while (frames-- > 0) {
      manager->OnUpdate(0.25f);
      // The lists are members, so after Count they still hold the last step's areas for a test to
      // look at.
      allyAreas.clear();
      enemyAreas.clear();
      manager->GetAttackAreaDataList(allyAreas, enemyAreas);
      counts += std::to_string(allyAreas.size());
    }
    return counts;
  }

  Ref<FieldIndependentActionManager> manager;
  AttackAreaList allyAreas, enemyAreas;
};

TEST_F(IndependentActions, AStrikeHitsForOneFrameEvenWithoutADelay) {
  const struct {
    int delay, duration;
    const char* counts;
  } cases[] = {{400, 5000, "0100"}, {0, 5000, "1000"}, {0, 100, "1000"}};
  // The steps end at 250, 500, 750 and 1000, so a delay of 400 opens on the second and none on the
  // first. In each case the strike hits for one step, however long its duration.
  for (const auto& c : cases) {
    const auto json = fmt::format(R"({{"masterHitId": 1, "isIndepandentAction": true, "delay": {}, "duration": {}}})",
                                  c.delay, c.duration);
    const auto strike = std::make_shared<FieldMeleeAction>(hero, test::MakeRow<MasterActionMelee>(Id, json));
    strike->Init({}, Vector3::Forward);
    manager->RegisterIndependentAction(strike, false);
    EXPECT_EQ(Count(4), c.counts) << json;
    // Only the test still holds the strike, so the manager has let go of it within the four steps.
    EXPECT_EQ(strike.use_count(), 1) << json;
  }
}

TEST_F(IndependentActions, AFloorsHitsOpenOnTheirOwnTimeAndEndWithIt) {
  const auto row = AddFloorRow(Id);
  row->hitCount = 2;
  row->forwardOffsetDistance = 1000;
  row->masterHitIds = {Id, Id};
  // 400 is passed on the second step and 700 on the third, which gives 0, 1 and 2 areas.
  row->hitDelays = {400, 700};
  row->hitDurations = {1000, 9000};
  row->hitAngleOffset = {0, 90};
  row->hitForwardOffsetDistance = {0, 500};
  // Only the second hit has an effect, so none may play while the first is open alone.
  row->hitMasterEffectIds = {0, 10};
  DefineEffect(10, R"("isLoop": true)");
  Spawn(Id);
  EXPECT_EQ(Count(2), "01");
  EXPECT_TRUE(EffectsAtPlay().empty());
  ASSERT_EQ(Count(1), "2");
  EXPECT_NE(allyAreas[0]->GetUniqueHitId(), allyAreas[1]->GetUniqueHitId());
  // The row's own offset of 1000 gives the 1 along z. The second hit is turned by 90 degrees, so
  // its offset leads along x.
  EXPECT_TRUE(test::Near(allyAreas[1]->ShapeData()->GetPosition(), {2.5f, 0, 1}));
  EXPECT_TRUE(test::Near(EffectsAtPlay().at(0)->GetNode().Position(), {2.5f, 0, 1}));
  EXPECT_EQ(Heading(EffectsAtPlay().at(0)->GetNode().Forward()), 90);
  // These are steps four to eight. The second hit would last 9000, but the floor ends at 2000 on
  // the eighth step, hence the last 0.
  EXPECT_EQ(Count(5), "21110");
  // The effect loops and would not end by itself, so the floor has to stop it.
  EXPECT_TRUE(EffectsAtPlay().empty());
}

TEST_F(IndependentActions, FloorsThatEndTogetherDoNotMakeTheNextMissItsStep) {
  AddFloorRow(1)->existTime = 250;
  AddFloorRow(2)->existTime = 500;
  // Both floors of 250 end in the first step. If removing them made the manager pass over the
  // third, that one would fall a step behind and still be counted in the second.
  for (const int id : {1, 1, 2}) Spawn(id);
  EXPECT_EQ(Count(2), "10");
  RunFrames();
  EXPECT_EQ(manager->GetNode().ChildCount(), 0);
}

TEST_F(IndependentActions, FloorsStayInsideTheWallsAndOnTheirSideUntilTheReset) {
  AddFloorRow(1)->forwardOffsetDistance = 1000;
  AddFloorRow(2)->HiddenIfOutsideWall = false;
  // The offset of 1 puts this floor at 10, which still counts as inside; the next lands at 10.1
  // and is dropped. The third may lie outside because its row allows it.
  Spawn(1, {0, 0, 9});
  Spawn(1, {0, 0, 9.1f});
  Spawn(2, {0, 0, 30}, Vector3::Forward, FieldPartyCategory::Enemy);
  // Ids without a row spawn nothing and disturb nothing.
  for (const int noRow : {0, 3}) Spawn(noRow);
  EXPECT_EQ(Count(1), "1");
  EXPECT_EQ(enemyAreas.size(), 1u);
  manager->Reset();
  EXPECT_EQ(Count(1), "0");
  EXPECT_TRUE(enemyAreas.empty());
}

TEST_F(IndependentActions, AFloorWithoutADirectionFacesAsItsOwnerDoes) {
  AddFloorRow(Id);
  hero.GetControlCharacter()->GetNode().SetForward(Vector3::Left);
  // Up has no horizontal part and the next direction holds a NaN, so neither gives a heading and
  // both floors face left with their owner, at 270 degrees.
  Spawn(Id, {}, Vector3::Up);
  Spawn(Id, {}, {NAN, 0, 1});
  ASSERT_EQ(Count(1), "2");
  for (const auto& area : allyAreas) EXPECT_EQ(Heading(area->GetHitDirection()), 270);
}

TEST_F(IndependentActions, AnEffectStaysLoadedWhileAnySequenceNeedsIt) {
  const std::string address = *Define<MasterEffect>(10, R"({"assetName": "Hit"})")->GetAssetAddress();
  AddFloorRow(Id)->mainMasterEffectId = 10;
  Define<MasterActionMelee>(10, R"({"spawningMasterDamageFloorId": 1})");
  Define<MasterAction>(10, R"({"masterActionMeleeIds": [10]})");
  // The effect can be reached only through a chain: enhanced action, melee, damage floor, effect.
  // Both pooling and the list of needed effects must follow it to the end.
  Define<MasterActionSequence>(
      10, R"({"masterActionIds": [1], "hasEnhancedAction": true, "enhancedMasterActionIds": [10]})");
  Finish(manager->Pool({10, 10}));
  EXPECT_EQ(EffectPools::Instance()->GetNode().ChildCount(), 8);

  std::vector<int> needed;
  FieldIndependentActionManager::GetNecessaryDamageFloorEffectIdList({10}, needed);
  // The needed list spares the effect here; it is released only when the manager itself goes.
  manager->TrashEffectsExcept(needed);
  EXPECT_TRUE(ResourcePreloader::Instance()->IsPreloaded(address));
  manager->Destroy();
  EXPECT_FALSE(ResourcePreloader::Instance()->IsPreloaded(address));
}

}  // namespace
}  // namespace field
