/*
 * Checks when field events fire and what they leave behind. Most tests add nodes whose event
 * records its priority, let the manager set itself up in Begin, send it a signal such as a wave
 * change, an HP ratio or a stored collision, and compare what the next Update returns. The last
 * three go round the manager and drive a shrine, a spawn point and the landmark lookup directly.
 */
#include <fmt/format.h>

#include "engine/physics/physics.h"
#include "field/run/events/field_custom_event.h"
#include "field/run/events/field_event_manager.h"
#include "field/run/events/field_landmark_controller.h"
#include "field/run/events/field_shrines.h"
#include "field/run/events/field_spawn_enemy_point.h"
#include "support/engine_test.h"

namespace field {
namespace {

using Order = std::vector<int>;

/// Custom events need no run, and note their priority when they fire.
class FieldEvents : public test::EngineTest {
 protected:
  // The fields are bare JSON members spliced in after the priority, so they need no braces but
  // must not be empty, or a trailing comma is left. The collider returned is what the collision
  // tests hand to the manager.
  Ref<Collider> Add(int priority, std::string_view fields) {
    const auto node =
        Make(fmt::format(R"({{"tag": "FieldEvent", "BoxCollider": {{}}, "FieldCustomEvent": {{"priority": {}, {}}}}})",
                         priority, fields));
    node->GetComponent<FieldCustomEvent>()->CustomEvent().Add([this, priority] { fired.push_back(priority); });
    return node->GetComponent<Collider>();
  }
  void Begin() {
    // Set-up must finish within a single step. A failed ASSERT leaves only this helper, not the
    // test that called it.
    ASSERT_FALSE(manager->SetUp(nullptr).Step());
    manager->AllowEvent();
  }
  Order Update(float delta = 0) {
    manager->OnUpdate(delta);
    // Emptying the record here makes each call return only what fired during that one update.
    return std::exchange(fired, {});
  }

  Ref<FieldEventManager> manager = Node::Create("Events")->AddComponent<FieldEventManager>();
  Order fired;
};

TEST_F(FieldEvents, SmallPrioritiesFireFirstButLargeOnesAfterADelay) {
  for (const int priority : {3, 5, 1}) {
    Add(priority, R"("delay": 0)");
    // Gives 30, 50 and 10 a delay of 2, beside 3, 5 and 1 without any.
    Add(priority * 10, R"("delay": 2)");
  }
  Begin();
  EXPECT_EQ(Update(1.5f), (Order{1, 3, 5}));
  // 1.5 and 0.5 add up to the delay of 2 exactly, which is enough. Here the order is reversed: the
  // highest priority comes first.
  EXPECT_EQ(Update(0.5f), (Order{50, 30, 10}));
  EXPECT_EQ(Update(9), Order{});
}

TEST_F(FieldEvents, AnExclusiveEventEndsItsFrame) {
  Add(5, R"("isExclusive": false)");
  Add(3, R"("isExclusive": true)");
  Add(1, R"("isExclusive": false)");
  Begin();
  // 1 fires, then 3 ends the frame because it is exclusive, so 5 waits for the next update
  // although it was added first.
  EXPECT_EQ(Update(), (Order{1, 3}));
  EXPECT_EQ(Update(), Order{5});
}

TEST_F(FieldEvents, PhasesStartOnlyWhileEventsAreAllowed) {
  Add(1, R"("eventTriggerPhase": "ChangedWave", "eventTriggerPhaseParameter": 1)");
  Add(2, R"("eventTriggerPhase": "ChangedWave", "eventTriggerPhaseParameter": 2)");
  Add(3, R"("eventTriggerPhase": "CompletedBattle")");
  Begin();
  // Signals sent while events are denied are dropped, not kept for later: neither 1 nor 3 shows up
  // once events are allowed again.
  manager->DenyEvent();
  manager->OnWaveChanged(1);
  manager->OnBattleCompleted();
  manager->AllowEvent();
  manager->OnWaveChanged(2);
  EXPECT_EQ(Update(), Order{2});
  manager->OnBattleCompleted();
  // Wave 2 comes a second time, but event 2 is already spent.
  manager->OnWaveChanged(2);
  EXPECT_EQ(Update(), Order{3});

  manager->Reset();
  manager->AllowEvent();
  // Event 1 has not fired so far, so its silence shows that a reset drops the waiting events
  // instead of arming them again.
  manager->OnWaveChanged(1);
  EXPECT_EQ(Update(), Order{});
}

TEST_F(FieldEvents, ShorteningKeepsTheSpacing) {
  Add(1, R"("delay": 2)");
  Add(2, R"("delay": 5)");
  Begin();
  // The shortest delay is taken off both: 2 becomes 0 and 5 becomes 3, so the second still follows
  // 3 seconds after the first.
  manager->ShortenWaitingEventsDelayTime();
  EXPECT_EQ(Update(), Order{1});
  EXPECT_EQ(Update(2.5f), Order{});
  EXPECT_EQ(Update(0.5f), Order{2});
}

TEST_F(FieldEvents, AnHpEventFiresOnceAtItsRatioWhateverItsPhase) {
  constexpr auto Watch = R"("eventTriggerPhase": "CompletedBattle", "eventTriggerType": "EnemyRemainingHpRatio",
      "eventTriggerTypeParameter1": 11, "eventTriggerTypeParameter2": 0.5)";
  Add(1, Watch);
  const auto gone = Add(2, Watch);
  Begin();
  // The node goes after set-up, so the manager must cope with an event that no longer exists when
  // the ratio is reached.
  gone->GetNode().DestroyImmediate();
  // Neither counts: 0.51 is still above the ratio of 0.5, and 12 is another enemy. Reaching 0.5
  // exactly is enough further down.
  manager->OnEnemyHpChanged(11, 0.51f);
  manager->OnEnemyHpChanged(12, 0);
  EXPECT_EQ(Update(), Order{});
  manager->OnEnemyHpChanged(11, 0.5f);
  EXPECT_EQ(Update(), Order{1});
  manager->OnEnemyHpChanged(11, 0.1f);
  EXPECT_EQ(Update(), Order{});
}

TEST_F(FieldEvents, OnlyARepeatableEventFiresAtEveryEntry) {
  const auto once = Add(1, R"("eventTriggerType": "EnteredCollision")");
  const auto again = Add(2, R"("eventTriggerType": "EnteredCollision", "isOneTime": false, "delay": 1)");
  const auto onExit = Add(3, R"("eventTriggerType": "ExitedCollision")");
  const auto wall = Make(R"({"BoxCollider": {}})")->GetComponent<Collider>();
  Begin();
  // In both rounds the repeatable event is stored twice but fires once, after its delay of 1. The
  // one-time event is spent after the first round, the exit event ignores entries, and the wall
  // has no event at all.
  for (const Order& atOnce : {Order{1}, Order{}}) {
    for (const auto& collider : {once, again, again, onExit, wall}) manager->StoreEnteredCollisionEvent(collider);
    EXPECT_EQ(Update(), atOnce);
    EXPECT_EQ(Update(1), Order{2});
  }
  manager->StoreExitedCollisionEvent(onExit);
  EXPECT_EQ(Update(), Order{3});
}

TEST_F(FieldEvents, AShrineRisesAndVanishesAfterItsDelay) {
  const auto marker = Make(R"({"tag": "FieldEvent", "FieldGod": {"delay": 1.5, "godObject": "Statue"},
                               "children": [{"name": "Statue"}]})");
  const auto statue = marker->Find("Statue");
  EXPECT_FALSE(FieldAngel::FirstOrDefault());
  EXPECT_FALSE(statue->IsActiveSelf());

  FieldGod::FirstOrDefault()->OnTriggerPhaseStarted();
  // The delay is 1.5, so at 1.4 seconds the shrine has not begun to rise, and by 2.4 it has its
  // full size.
  RunSeconds(1.4f);
  EXPECT_EQ(marker->LocalScale(), Vector3::Zero);
  RunSeconds(1);
  EXPECT_EQ(marker->LocalScale(), Vector3::One);

  FieldGod::FirstOrDefault()->OnComplete();
  // Completion does not hide the statue at once: it is still there after 2.1 seconds and gone by
  // 2.4.
  RunSeconds(2.1f);
  EXPECT_TRUE(statue->IsActiveSelf());
  RunSeconds(0.3f);
  EXPECT_FALSE(statue->IsActiveSelf());
}

TEST_F(FieldEvents, ASpawnPointStandsForItsPlacesOrElseItself) {
  const auto marker = Make(R"({"FieldSpawnEnemyPoint": {"spawnAnotherPosition": ["A", null, "B"]},
                               "children": [{"name": "A"}, {"name": "B"}]})");
  const auto point = marker->GetComponent<FieldSpawnEnemyPoint>();
  // The null between A and B is skipped and yields no place.
  EXPECT_EQ(point->GetSpawnTransforms(), marker->Children());
  for (const auto& place : marker->Children()) place->DestroyImmediate();
  EXPECT_EQ(point->GetSpawnTransforms(), std::vector{marker});
}

TEST_F(FieldEvents, LandmarksAreFoundByTheirExactName) {
  Make(R"({"name": "Throne", "position": [1, 0, 4], "FieldLandmark": {}})");
  FieldLandmarkController landmarks;
  landmarks.SetUp();
  EXPECT_EQ(landmarks.GetPosition("Throne"), (Vector3{1, 0, 4}));
  // The lookup heeds case, and an unknown name gives an empty result instead of a default
  // position.
  EXPECT_FALSE(landmarks.GetPosition("throne"));
  landmarks.Unload();
  EXPECT_FALSE(landmarks.GetRotation("Throne"));
}

}  // namespace
}  // namespace field
