/*
 * Plays the single parts of a combat action by hand: the strike, the movement and the warning
 * sign. Each fixture builds a part from a JSON row, initialises it with a start and an aim, and
 * then steps it or asks it for areas, shapes or a displacement. Rows give times and lengths in
 * thousandths, so a delay of 400 is 0.4 s and a side offset of 1000 is one unit, while angles are
 * in degrees.
 */
#include "field/combat/actions/action_test.h"
#include "field/combat/areas/field_damage_floor_paramter.h"
#include "frame/camera/camera_effect.h"

namespace field {
namespace {

class Melee : public ActionTest {
 protected:
  // Strikes refer to this row with masterHitId 1. A strike without that field has no hit areas.
  Melee() { Define<MasterHit>(Id, R"({"shapeType": "Rectangle"})"); }

  FieldMeleeAction Strike(std::string_view json, Vector3 target = {0, 0, 5}) {
    FieldMeleeAction melee(hero, Define<MasterActionMelee>(Id, json));
    melee.Init(Vector3::Zero, target);
    return melee;
  }

  // Takes the strike by reference because asking for areas also changes it: effects and damage
  // floors are spawned on the way, and only once.
  static AttackAreaList AreasOf(FieldMeleeAction& melee, Vector3 owner = {}, Vector3 target = {}) {
    AttackAreaList areas;
    melee.GetAttackAreaDataListByNewPosition(owner, target, areas);
    return areas;
  }
};

TEST_F(Melee, HitsInTheFramesOfItsWindow) {
  const struct {
    int delay, duration;
    // One character per frame of 0.25 s, the first standing for 0.25 s. With 200 + 100 the step
    // that ends the delay also outlasts the duration, so nothing hits. A delay of 300 is noticed
    // 0.2 s late, and that window holds a frame more than the one after 500, though the durations
    // are equal.
    const char* frames;
  } cases[] = {{500, 500, ".x..."}, {300, 500, ".xx.."}, {200, 100, "....."}, {0, 600, "xx..."}};
  for (const auto& c : cases) {
    auto melee = Strike(fmt::format(R"({{"masterHitId": 1, "delay": {}, "duration": {}}})", c.delay, c.duration));
    std::string frames;
    while (frames.size() < 5) {
      melee.OnUpdate(0.25f);
      frames += AreasOf(melee).empty() ? '.' : 'x';
    }
    EXPECT_EQ(frames, c.frames) << c.delay << " + " << c.duration;
  }
}

TEST_F(Melee, EachDirectionKeepsItsIdAndFollowsTheOwner) {
  LearnDirection("ForwardSlant");
  Learn(R"({"mainCategory": "StatusCondition", "statusConditionCategory": "Slow"})");
  auto melee = Strike(R"({"masterHitId": 1, "duration": 500, "angle": 90, "statusCoditions": "Stun"})");
  // The same strike is asked again after its owner has moved. Ids and headings must stay, while
  // the positions move along with the owner.
  for (const Vector3 owner : {Vector3::Zero, Vector3{1, 0, 1}}) {
    const auto areas = AreasOf(melee, owner);
    std::vector<std::pair<int, float>> strikes;
    for (const auto& area : areas) strikes.emplace_back(area->GetUniqueHitId(), Heading(area->GetHitDirection()));
    // The row's 90 degrees turn the aim from +z to +x, and the slanting pair lies 45 degrees to
    // either side. The assertion also guards the access to the first area below.
    ASSERT_EQ(strikes, (decltype(strikes){{0, 90}, {1, 135}, {2, 45}}));
    EXPECT_TRUE(test::Near(areas[0]->ShapeData()->GetPosition(), owner + Vector3{2, 0, 0}));
    EXPECT_EQ(areas[0]->GetHitStatusCondition(),
              FieldCharacterStatusCondition::Slow | FieldCharacterStatusCondition::Stun);
  }
}

TEST_F(Melee, AnOwnerOnItsAimPointStrikesTheWayItFaces) {
  // Owner and aim point coincide, so no direction can be taken from them and the owner's facing
  // has to serve.
  hero.GetControlCharacter()->GetNode().SetForward(Vector3::Left);
  auto melee = Strike(R"({"masterHitId": 1, "duration": 500})", Vector3::Zero);
  const auto shape = AreasOf(melee).at(0)->ShapeData();
  EXPECT_TRUE(shape->IsInArea({-3, 0, 0}, 0));
  EXPECT_FALSE(shape->IsInArea({8, 0, 8}, 0));
}

TEST_F(Melee, SpawnsOneEffectAndFloorPerDirectionEvenWithoutAHit) {
  DefineEffect(10);
  LearnDirection("Side");
  auto melee = Strike(
      R"({"duration": 500, "masterEffectId": 10, "spawningMasterDamageFloorId": 7, "isOriginTargetPosition": true})");
  std::vector<float> floorHeadings;
  melee.Play([&](const FieldDamageFloorParamter& request) { floorHeadings.push_back(Heading(request.direction)); },
             nullptr);
  // The second pass shows that asking again spawns nothing more: three directions give three
  // floors and three effects in all.
  for (int pass = 0; pass < 2; ++pass) EXPECT_TRUE(AreasOf(melee, {}, {3, 0, 3}).empty());
  EXPECT_EQ(floorHeadings, (std::vector<float>{0, 90, 270}));
  ASSERT_EQ(EffectsAtPlay().size(), 3u);
  // The effect stands at the target handed in with the query, neither at the owner nor at the aim
  // given to Init.
  EXPECT_TRUE(test::Near(EffectsAtPlay().front()->GetNode().Position(), {3, 0, 3}));
}

TEST_F(Melee, ShakesTheCameraOnceAndOnlyForThePlayer) {
  const auto camera = Node::Create("Camera")->AddComponent<CameraEffect>();
  const auto row = Define<MasterActionMelee>(
      Id, R"({"ShakeType": "Virtical", "shakePower": 1000, "shakeDuration": 1000, "shakeDelay": 400})");
  const auto shakesOf = [&](FieldCharacterController& owner) {
    FieldMeleeAction melee(owner, row);
    melee.Init({}, {});
    std::string frames;
    while (frames.size() < 3) {
      melee.OnUpdate(0.25f);
      // No time passes for the camera, so the offset read next is the one of the shake just begun.
      camera->OnUpdate(0);
      frames += camera->OffsetShakePosition() == Vector3::Zero ? '.' : 'x';
      // The shake would last a second. Clearing it in every frame means that a further x could
      // only come from a second shake.
      camera->ResetShake();
    }
    return frames;
  };
  EXPECT_EQ(shakesOf(hero), ".x.");
  EXPECT_EQ(shakesOf(AddAlly({2, 0, 0})), "...");
}

class Move : public ActionTest {
 protected:
  /// Where each of that many steps of half a second ends. The target is at (0, 0, 6) when the action starts.
  static std::vector<Vector3> Path(std::string_view json, int steps, float bonus = 1, Vector3 target = {0, 0, 6}) {
    // The action learns the target's first place in Init, while each step is told the current one,
    // which a test may set elsewhere.
    FieldMoveAction move(test::MakeRow<MasterActionMove>(Id, json), nullptr);
    move.Init(Vector3::Zero, {0, 0, 6});
    std::vector<Vector3> path;
    for (Vector3 at; steps > 0; --steps) path.push_back(at += move.GetMovement(0.5f, at, target, bonus));
    return path;
  }
};

TEST_F(Move, EachKindKeepsItsOwnPace) {
  // Accelerating from 2 by 4 per second gives speeds of 4 and 6 after the first two steps, so they
  // cover 2 and 3 units, and the third is cut short at the target. Moving by duration spreads 6
  // units over 2 s and ignores the bonus. A duration of 0 leaves the mover where it is.
  const struct {
    const char* json;
    float bonus;
    std::vector<float> zs;
  } cases[] = {
      {R"({"duration": 9000})", 1.2f, {3.6f, 7.2f, 10.8f}},
      {R"({"duration": 9000, "moveType": "MoveToTarget", "speed": 2000, "acceleration": 4000})", 1, {2, 5, 6, 6}},
      {R"({"duration": 2000, "moveType": "MoveToTargetDuration"})", 5, {1.5f, 3, 4.5f, 6, 6}},
      {R"({"duration": 0, "moveType": "MoveToTargetDuration"})", 1, {0}},
  };
  for (const auto& c : cases) {
    const auto path = Path(c.json, static_cast<int>(c.zs.size()), c.bonus);
    for (std::size_t i = 0; i < path.size(); ++i) EXPECT_TRUE(test::Near(path[i], {0, 0, c.zs[i]})) << c.json << i;
  }
}

TEST_F(Move, HomesOnlyOnWhatIsNotBehindItsFirstDirection) {
  Time::SetTargetFrameRate(60);
  constexpr auto Homing = R"({"duration": 9000, "homingPerformance": 10})";
  // A target exactly to the side still counts. Of the step of 3 units, 0.9 go towards it and 2.1
  // straight ahead. One unit further back it is behind, and the step stays straight.
  EXPECT_TRUE(test::Near(Path(Homing, 1, 1, {9, 0, 0}).back(), {0.9f, 0, 2.1f}));
  EXPECT_TRUE(test::Near(Path(Homing, 1, 1, {9, 0, -1}).back(), {0, 0, 3}));
}

class Sign : public ActionTest {
 protected:
  FieldActionSign Warn(std::string_view json, Vector3 target, bool follows = false) {
    FieldActionSign sign(hero, test::MakeRow<MasterActionSign>(Id, json));
    sign.Init(target);
    sign.Play(follows);
    return sign;
  }

  // Works on a copy of the sign, so temporaries can be passed and the caller's sign keeps its
  // state. A failed query shows as an empty list.
  static AttackShapeList ShapesOf(FieldActionSign sign, Vector3 owner = {}, Vector3 target = {}) {
    AttackShapeList shapes;
    sign.TryGetAttackAreaShapeDataList(owner, target, shapes);
    return shapes;
  }

  // The position of a band is its centre, so its far end lies half a length further on. The cast
  // throws if the shape is no rectangle.
  static Vector3 EndOf(const FieldAttackAreaShape& band) {
    return band.GetPosition() + band.GetDirection() * dynamic_cast<const FieldAttackAreaRectangle&>(band).HalfLength();
  }
};

TEST_F(Sign, ShowsOneShapePerAngleAfterItsDelay) {
  auto sign = Warn(
      R"({"signType": "Pie", "angles": [0, 90], "isOriginTargetPosition": true, "sideOffset": 1000, "delay": 400})",
      {0, 0, 5});
  sign.OnUpdate(0.25f);
  EXPECT_TRUE(ShapesOf(sign).empty());
  sign.OnUpdate(0.25f);
  const auto shapes = ShapesOf(sign);
  ASSERT_EQ(shapes.size(), 2u);
  // Both shapes lie 2 ahead of the aim at (0, 0, 5) and 1 to the right of their own direction.
  // Turned by 90 degrees, ahead is +x and right is -z, which gives (2, 0, 4).
  EXPECT_TRUE(test::Near(shapes[0]->GetPosition(), {1, 0, 7}));
  EXPECT_TRUE(test::Near(shapes[1]->GetPosition(), {2, 0, 4}));
}

TEST_F(Sign, FollowsOwnerAndTargetOnlyWhenAskedTo) {
  EXPECT_TRUE(test::Near(ShapesOf(Warn("{}", {0, 0, 5}), {1, 0, 0}, {9, 0, 0}).at(0)->GetPosition(), {0, 0, 2}));
  EXPECT_TRUE(test::Near(ShapesOf(Warn("{}", {0, 0, 5}, true), {1, 0, 0}, {9, 0, 0}).at(0)->GetPosition(), {3, 0, 0}));
}

TEST_F(Sign, ARayBouncesFromWallToWall) {
  EXPECT_EQ(ShapesOf(Warn(R"({"signType": "Ray"})", {3, 0, 1})).size(), 1u);
  const auto bands = ShapesOf(Warn(R"({"signType": "Ray", "boundsWall": true})", {5, 0, 2}));
  ASSERT_EQ(bands.size(), 3u);
  // The walls stand at 10 on either side. The ray reaches x = 10 at z = 4, turns back and climbs 6
  // more while crossing 15, to x = -5, and then falls by 2 over the last 5.
  EXPECT_TRUE(test::Near(EndOf(*bands[0]), {10, 0, 4}));
  EXPECT_TRUE(test::Near(EndOf(*bands[1]), {-5, 0, 10}));
  EXPECT_TRUE(test::Near(EndOf(*bands[2]), {-10, 0, 8}));
}

TEST_F(Sign, ARayStopsAtAnObstacleThatItsEdgeTouchesAndComesBack) {
  // Without the obstacle tag this box must not stop the ray, though it stands right in its way.
  Make(R"({"position": [2, 0, 0], "BoxCollider": {"size": [1, 2, 4]}})");
  Make(
      R"({"tag": "FieldObstacle", "position": [5, 0, 2.05], "rotation": [0, 90, 0], "BoxCollider": {"size": [4, 2, 2]}})");
  // Turned by 90 degrees, the obstacle spans x from 4 to 6 and z from 0.05 upwards. The middle of
  // the ray at z = 0 misses it, but its half width of 0.1 does not.
  const auto bands = ShapesOf(Warn(R"({"signType": "Ray", "boundsWall": true, "halfWidth": 100})", {1, 0, 0}));
  ASSERT_EQ(bands.size(), 3u);
  EXPECT_NEAR(EndOf(*bands[0]).x, 4, 0.01f);
  EXPECT_NEAR(EndOf(*bands[1]).x, -10, 0.01f);
  EXPECT_NEAR(EndOf(*bands[2]).x, 4, 0.01f);
}

}  // namespace
}  // namespace field
