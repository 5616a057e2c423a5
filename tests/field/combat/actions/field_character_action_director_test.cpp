/*
 * Runs whole action sequences frame by frame and compares what the director reports through its
 * callbacks. Start builds a new director and plays it, Step advances it, and the callbacks write
 * starts and the end into a log and collect the bullet orders. The rows a sequence names have to
 * be defined before Start.
 */
#include "field/combat/actions/action_test.h"
#include "field/combat/bullets/field_bullet_control_paramter.h"

namespace field {
namespace {

class Director : public ActionTest {
 protected:
  static constexpr float Frame = 0.25f;

  // The enemy 5 units ahead is the locked target, so the bullets in these tests aim at (0, 0, 5).
  Director() {
    Define<MasterBullet>(Id);
    hero.SetLockOnTargetCharacter(AddEnemy({0, 0, 5}).GetControlCharacter());
  }

  // The log and the frame are reset before Play, because Play itself already reports the first
  // action, as in "10@0". Bullets are not cleared here, StartVolleys does that.
  void Start(std::string_view sequenceJson, int limit = 9, int firstAction = 0) {
    director.emplace(
        hero, nullptr, std::vector{Define<MasterActionSequence>(2, sequenceJson)}, limit,
        [this](const MasterAction& action) { log += fmt::format("{}@{} ", action.name, frame); },
        [this] { log += fmt::format("end@{}", frame); },
        [this](const FieldBulletControlParamter& order) { bullets.push_back(order); }, nullptr, nullptr, nullptr);
    log.clear();
    frame = 0;
    director->Play(0, firstAction);
  }

  void StartVolleys(std::string_view fields) {
    Define<MasterActionRanged>(10, fmt::format(R"({{"masterBulletId": 1, {}}})", fields));
    Define<MasterAction>(10, R"({"actionDuration": 5000, "masterActionRangedIds": [10]})");
    bullets.clear();
    Start(R"({"masterActionIds": [10]})");
  }

  void Step(int frames = 1) {
    while (frames-- > 0) {
      // Counting first makes the callbacks report the frame they are called in. Effects have an
      // update of their own, which goes on after the director was stopped.
      ++frame;
      director->OnUpdate(Frame, {}, nullptr);
      director->UpdateEffects(Frame);
    }
  }

  std::optional<FieldCharacterActionDirector> director;
  int frame = 0;
  /// Which action started, and when the sequence ended, by frame.
  std::string log;
  std::vector<FieldBulletControlParamter> bullets;
};

TEST_F(Director, StartsEachActionInTheFrameAfterTheLastRanOut) {
  Define<MasterAction>(10, R"({"actionDuration": 600})");
  Define<MasterAction>(11, R"({"actionDuration": 0})");
  Define<MasterAction>(12, R"({"actionDuration": 250})");
  // 600 ms run out in frame 3, so the next action starts in frame 4, and even an action of no
  // length takes up a frame. The id 0 is left out before limit and first index are applied: a
  // limit of 2 still reaches 11, and index 2 is 12. That last case also shows a start beyond the
  // limit playing its one action.
  const struct {
    int limit, first;
    const char* log;
  } cases[] = {
      {9, 0, "10@0 11@4 12@5 end@7"},
      {2, 0, "10@0 11@4 end@5"},
      {2, 2, "12@0 end@2"},
  };
  for (const auto& c : cases) {
    Start(R"({"masterActionIds": [10, 0, 11, 12]})", c.limit, c.first);
    Step(10);
    EXPECT_EQ(log, c.log);
  }
}

TEST_F(Director, AnEnhancementSwapsOnlyItsOwnAction) {
  for (const int id : {10, 11, 20, 21}) Define<MasterAction>(id);
  LearnSpecial("MotionEnhancement2");
  Start(R"({"masterActionIds": [10, 11], "hasEnhancedAction": true, "enhancedMasterActionIds": [20, 21]})");
  Step(2);
  // The second enhancement replaces only the second action, so 10 stays and 20 is not played.
  EXPECT_EQ(log, "10@0 21@1 end@2");
}

TEST_F(Director, AttackSpeedHurriesTheActionButNotItsMovement) {
  Learn(R"({"paramterCategory": "AttackSpeed", "paramterAmount": 2000})");
  Define<MasterActionMove>(10, R"({"delay": 300, "duration": 1000})");
  Define<MasterAction>(10, R"({"actionDuration": 1000, "masterActionMoveId": 10})");
  Start(R"({"masterActionIds": [10]})");
  Step();
  // After 0.25 s the movement's delay of 0.3 s is not over. Hurried like the action, it would be.
  EXPECT_EQ(director->GetMovement(Frame, {}, {0, 0, 5}), Vector3::Zero);
  Step();
  // A step of 1.5 in 0.25 s is the usual pace of 6 per second, while the action of a second is
  // used up after two frames.
  EXPECT_TRUE(test::Near(director->GetMovement(Frame, {}, {0, 0, 5}), {0, 0, 1.5f}));
  Step();
  EXPECT_EQ(log, "10@0 end@3");
}

TEST_F(Director, StandsStillAndFiresNothingForTheDead) {
  StartVolleys(R"("fireDelay": 0)");
  Kill(hero);
  // These 30 frames last 7.5 s, longer than the action's 5 s, so a living hero would have fired
  // and reached the end.
  Step(30);
  EXPECT_EQ(log, "10@0 ");
  EXPECT_TRUE(bullets.empty());
}

TEST_F(Director, LateSelfHarmIsDealtOnceAfterTheSequenceButLostToAFurtherAction) {
  Define<MasterAction>(10, R"({"actionDuration": 250, "selfHarmType": "Fixed", "selfHarmDelay": 1000})");
  Define<MasterAction>(11);
  const auto harmDuring = [this](std::string_view sequence) {
    std::string harm;
    // The harm is asked for before each step, in frames 0 to 7, and each time it is dealt adds to
    // the text, so a second dealing would show.
    for (Start(sequence); frame < 8; Step()) {
      director->TryDoActionSelfHarm([&](FieldCharacterController&, const MasterAction& action) {
        harm += fmt::format("{}@{}", action.name, frame);
      });
    }
    return harm;
  };
  // The sequence is over by frame 2, yet the harm still comes when its full second has passed.
  // With 11 following, the new action starts in frame 2 and the waiting harm is dropped.
  EXPECT_EQ(harmDuring(R"({"masterActionIds": [10]})"), "10@4");
  EXPECT_EQ(harmDuring(R"({"masterActionIds": [10, 11]})"), "");
}

TEST_F(Director, StoppingCutsOnlyCancelableEffectsShort) {
  DefineEffect(10);
  DefineEffect(11, R"("isCancelable": true)");
  Define<MasterAction>(10, R"({"masterEffectId": 10})");
  Define<MasterAction>(11, R"({"masterEffectId": 11, "actionDuration": 5000})");
  Start(R"({"masterActionIds": [10, 11]})");
  // The first action has no length, so one step is enough to have the effects of both at play.
  Step();
  EXPECT_EQ(EffectsAtPlay().size(), 2u);
  director->Stop();
  ASSERT_EQ(EffectsAtPlay().size(), 1u);
  const auto lasting = EffectsAtPlay().front();
  EXPECT_EQ(lasting->MasterEffectId(), 10);
  // With the step before Stop this makes a full second, the length of the effect, which then goes
  // back to its pool and is handed out again as the same object.
  Step(3);
  EXPECT_TRUE(EffectsAtPlay().empty());
  EXPECT_EQ(EffectPools::Instance()->ReleaseBattleEffect(10), lasting);
}

TEST_F(Director, FiresWholeVolleysOnTime) {
  const struct {
    const char* fields;
    // Running totals, one per frame. With a pause between volleys 5 bullets are rounded up to
    // three volleys of 2, whereas without a pause exactly 5 leave at once. A volley size of 0 also
    // fires everything together.
    std::vector<std::size_t> firedByFrame;
  } cases[] = {
      {R"("allBulletNumber": 5, "fireBulletNumberPerUnit": 2, "deleyPerShot": 500)", {2, 2, 4, 4, 6, 6, 6}},
      {R"("allBulletNumber": 5, "fireBulletNumberPerUnit": 2)", {5, 5}},
      {R"("allBulletNumber": 5, "fireBulletNumberPerUnit": 0, "deleyPerShot": 500)", {5, 5, 5}},
      // The first volley is 0.2 s late, and the second waits that much longer.
      {R"("allBulletNumber": 3, "fireDelay": 300, "deleyPerShot": 250)", {0, 1, 1, 2, 3}},
  };
  for (const auto& c : cases) {
    StartVolleys(c.fields);
    for (const std::size_t fired : c.firedByFrame) {
      Step();
      EXPECT_EQ(bullets.size(), fired) << c.fields << " in frame " << frame;
    }
  }
}

TEST_F(Director, BulletsCycleThroughTheirAngles) {
  StartVolleys(R"("allBulletNumber": 4, "fireAngles": [-30, 0, 30], "fireDownwards": [-5, 10])");
  Step();
  std::vector<std::pair<float, float>> angles;
  for (const auto& bullet : bullets) angles.emplace_back(bullet.fireAngleH, bullet.fireAngleV);
  // The two lists repeat independently: the fourth bullet is back at the first of three angles but
  // at the second of two downward ones. Headings are kept from 0 up to 360, so -30 becomes 330.
  EXPECT_EQ(angles, (decltype(angles){{330, -5}, {0, 10}, {30, -5}, {330, 10}}));
}

TEST_F(Director, DirectionSkillsAddBulletsWithTheirOwnIdsAndTheSameReach) {
  for (const char* direction : {"Backward", "Backward", "ForwardSlant"}) LearnDirection(direction);
  StartVolleys(R"("fireDelay": 0)");
  Step();
  std::vector<float> headings;
  for (const auto& bullet : bullets) {
    // Ids follow the order of the bullets, so no two bullets of a volley share one.
    EXPECT_EQ(bullet.uniqueHitId, std::ssize(headings));
    EXPECT_NEAR(Distance(bullet.startPosition, bullet.firstTargetPosition), 5, 1e-3f);
    EXPECT_TRUE(test::Near(bullet.goalTargetPostion, {0, 0, 5}));
    headings.push_back(Heading(bullet.direction));
  }
  // The slanting pair comes right after the straight bullet although it was learned last, so the
  // order in which skills are learned does not decide the ids.
  EXPECT_EQ(headings, (std::vector<float>{0, 45, 315, 135, 225, 180, 157.5f, 205.5f}));
}

}  // namespace
}  // namespace field
