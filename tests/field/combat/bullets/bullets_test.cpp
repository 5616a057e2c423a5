/*
 * Flies bullets through a small arena and checks where they end, whom they strike and what becomes
 * of their views. Fire pools the views, builds an order from the shared rows and launches it; Fly
 * then repeats one frame: move the bullets, rebuild the area lists, resolve hits, run the engine.
 * Strikes are collected by the hit callback, and end points by the handler for damage floors.
 * Tests set the shared rows before they call Fire, and Projectiles reuses the fixture with an
 * arched trajectory.
 */
#include "engine/particles/trail_renderer.h"
#include "engine/physics/collider.h"
#include "field/combat/areas/field_attack_area.h"
#include "field/combat/areas/field_damage_floor_paramter.h"
#include "field/combat/bullets/field_bullet.h"
#include "field/combat/bullets/field_bullet_controller.h"
#include "field/combat/bullets/field_bullet_manager.h"
#include "field/combat/characters/arena_test.h"
#include "field/run/rosters/character_controller_lookup.h"
#include "frame/resources/resource_loader.h"
#include "frame/resources/resource_manager.h"
#include "frame/resources/resource_preloader.h"

namespace field {
namespace {

using test::Near;

/// The hero stands at the origin. Bullets fly 10 units a second and leave a damage floor where they end.
class Bullets : public ArenaTest {
 protected:
  struct Strike {
    Ref<FieldCharacterController> victim, attacker;
    int hitId;
  };

  Bullets() {
    Make(R"({"ResourceManager": {}, "ResourceLoader": {}, "ResourcePreloader": {}})");
    model->assetName = "Arrow";
    hit->shapeType = MasterHitShape::Rectangle;
    hit->halfLength = 300;
    hit->halfWidth = 150;
    hit->forwardOffset = 0;
    row->masterBulletId = row->masterHitId = row->spawningMasterDamageFloorId = Id;
    row->acceleration = 0;
    // Pool is given an action sequence id, so the ranged row has to be reachable from sequence to
    // action to ranged attack.
    AddRow<MasterAction>(VolleyId)->masterActionRangedIds = {Id};
    AddRow<MasterActionSequence>(VolleyId)->masterActionIds = {VolleyId};
    partyLookup.Add(hero.GetControlCharacter(), hero);

    Routine initializer;
    manager = FieldBulletManager::Create(initializer, nullptr);
    manager->RegisterSpawnDamageFloorhandler([this](const auto& request) { ends.push_back(request.position); });
    Finish(initializer);
  }

  // ASSERT leaves only this helper, so a routine that doesn't finish is reported while the caller
  // carries on.
  void Finish(const Routine& routine) {
    ASSERT_TRUE(RunUntil([&] { return !routine.Step(); }));
  }

  FieldEnemyController& AddTarget(Vector3 at) {
    FieldEnemyController& enemy = AddEnemy(at);
    enemyLookup.Add(enemy.GetControlCharacter(), enemy);
    return enemy;
  }

  static void AddObstacle(Vector3 at, Vector3 size) {
    const auto node = Make(R"({"tag": "FieldObstacle", "BoxCollider": {}})");
    node->SetPosition(at);
    node->GetComponent<BoxCollider>()->SetSize(size);
  }

  /// Gives the bullet's view.
  Node& Fire(FieldCharacterController& owner, Vector3 at, float speed = 10, float downward = 0) {
    Finish(manager->Pool({VolleyId}));
    FieldBulletControlParamter order(owner, row, model, hit, game, 0, downward, 0, speed);
    order.Set(FirstHitId, at, at);
    manager->FireBullet(order);
    const auto& list = owner.IsEnemy() ? manager->EnemiesBulletControllers() : manager->AllysBulletControllers();
    return list.back()->ControlBullet()->GetNode();
  }

  void Fly(float seconds) {
    // Rounded, so that a duration just short of a whole number of frames by float error doesn't
    // lose one.
    for (long frame = std::lround(seconds / FrameSeconds); frame > 0; --frame) {
      manager->OnUpdate(FrameSeconds);
      // Both lists start afresh each frame, since piercing bullets add areas of their own to them;
      // after Fly they hold the last frame's.
      allyAreas = swings;
      enemyAreas.clear();
      manager->AdjustPositionAndHit(floor->FieldLimitPosRect(), allyAreas, enemyAreas, partyLookup, enemyLookup,
                                    [this](FieldCharacterController& victim, const IFieldActionHit& attack) {
                                      strikes.push_back({victim, attack.GetOwnerController(), attack.GetUniqueHitId()});
                                    });
      RunFrames();
    }
  }

  /// The hero holds a circle of radius 2 around him.
  void Swing(MasterHitBulletHandling handling) {
    const auto guard = AddRow<MasterHit>(Id + 1);
    guard->bulletHandling = handling;
    const auto circle = FieldAttackAreaShape::GetAttackAreaCircle(2, {}, Vector3::Forward, false, false);
    swings = {std::make_shared<FieldAttackArea>(circle, hero, guard, Vector3::Forward, FieldCharacterStatusCondition{},
                                                true)};
  }

  int FreeViews() const { return manager->BulletPool().at(model->assetName)->GetPoolCount(); }

  static constexpr int VolleyId = 2;
  static constexpr int FirstHitId = -1;

  // Members are initialised in this order and before the constructor's body, which fills in these
  // rows.
  std::shared_ptr<MasterActionRanged> row = AddRow<MasterActionRanged>(Id);
  std::shared_ptr<MasterBullet> model = AddRow<MasterBullet>(Id);
  std::shared_ptr<MasterHit> hit = AddRow<MasterHit>(Id);
  FieldPlayerController& hero = AddHero({});
  Ref<FieldBulletManager> manager;
  CharacterControllerLookup partyLookup, enemyLookup;
  AttackAreaList swings, allyAreas, enemyAreas;
  std::vector<Strike> strikes;
  std::vector<Vector3> ends;
};

TEST_F(Bullets, StopAtTheFirstLivingOpponentHoweverFastTheyFly) {
  // The ally at 2 and the dead enemy at 3 are passed over. The target at 6.5 is added before the
  // one at 5, so the winner must be chosen by distance, not by order.
  AddAlly({0, 0, 2});
  Kill(AddTarget({0, 0, 3}));
  AddTarget({0, 0, 6.5f});
  const auto& first = AddTarget({0, 0, 5});
  Fire(hero, {0, 0, 9}, /*speed=*/240);
  Fly(0.5f);
  ASSERT_EQ(strikes.size(), 1);
  EXPECT_EQ(strikes[0].victim, &first);
  EXPECT_TRUE(manager->AllysBulletControllers().empty());
  EXPECT_EQ(FreeViews(), FieldBulletManager::PoolCount);
}

TEST_F(Bullets, APiercingOneCoversItsWholePathWithItsArea) {
  row->Penetrate = true;
  AddTarget({0, 0, 2});
  Fire(hero, {0, 0, 9}, /*speed=*/240);
  Fly(FrameSeconds);
  ASSERT_EQ(allyAreas.size(), 1);
  // The area runs from where the bullet's front was, 0.3 ahead of the start, to where it is after
  // one frame. The hit itself is left to that area, so the strike list stays empty.
  const std::pair<float, bool> cases[] = {{0.2f, false}, {0.4f, true}, {4.2f, true}, {4.4f, false}};
  for (const auto& [z, isCovered] : cases) EXPECT_EQ(allyAreas[0]->ShapeData()->IsInArea({0, 0, z}, 0), isCovered) << z;
  EXPECT_TRUE(strikes.empty());
}

TEST_F(Bullets, EndAtAnObstacleTheLimitTheGroundOrTheirTime) {
  AddObstacle({5, 0.5f, 0}, {2, 2, 2});
  const auto endOf = [&](Vector3 at, float downward = 0) {
    Fire(hero, at, 10, downward);
    Fly(1.2f);
    return std::exchange(ends, {}).at(0);
  };
  // The obstacle's near face is at x = 4, and the bullet stops with its front against it.
  EXPECT_TRUE(Near(endOf({9, 0, 0}), {3.65f, 0.5f, 0}, 0.2f));
  EXPECT_TRUE(Near(endOf({0, 0, 9}), {0, 0.5f, 10}, 0.2f));
  EXPECT_TRUE(Near(endOf({0, 0, 9}, 90), {0, 0, 0.5f}, 0.2f));
  row->PenetrateObstacle = true;
  row->existTime = 800;
  EXPECT_TRUE(Near(endOf({9, 0, 0}), {8, 0.5f, 0}, 0.2f));
}

TEST_F(Bullets, BounceOffObstaclesAndLimitsUntilTheirCountIsSpent) {
  row->BounceWall = true;
  // The obstacle and the far limit use up the two bounces, so the third contact, at x = -10, ends
  // the flight.
  game->CountForWallBounceOfBullet = 2;
  AddObstacle({4, 0.5f, 3}, {2, 2, 4});
  Fire(hero, {1, 0, 1});
  Fly(3);
  // By way of the obstacle at (3, 3) and the far limit at (-4, 10).
  EXPECT_TRUE(Near(ends.at(0), {-10, 0.5f, 4}, 0.3f));
}

TEST_F(Bullets, BounceBetweenCharactersWithANewIdOnEveryOtherHit) {
  row->BounceCharacter = true;
  const FieldCharacterController* targets[] = {&AddTarget({0, 0, 4}), &AddTarget({3, 0, 4}), &AddTarget({3, 0, 8})};
  Fire(hero, {0, 0, 4});
  Fly(3);
  ASSERT_EQ(strikes.size(), 5);
  // Each hop goes to the nearest other character: from the second target the first is 3 away and
  // the third 4, so the third is never reached.
  const int order[] = {0, 1, 0, 1, 0};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(strikes[i].victim, targets[order[i]]) << i;
  for (int i = 1; i < 5; ++i) EXPECT_EQ(strikes[i].hitId != strikes[i - 1].hitId, i % 2 == 1) << i;
}

TEST_F(Bullets, HomeOnATargetBehindThem) {
  row->homingPerformance = 150;
  const auto& enemy = AddTarget({0, 0, -5});
  // The shot itself goes the other way, so only homing on the locked target can bring it back.
  hero.SetLockOnTargetCharacter(enemy.GetControlCharacter());
  Fire(hero, {0, 0, 5});
  Fly(1.5f);
  EXPECT_EQ(strikes.size(), 1);
}

TEST_F(Bullets, OneReflectionSendsThemBackAtTheShooter) {
  auto& archer = AddTarget({0, 0, 6});
  Swing(MasterHitBulletHandling::Reflection);
  Fire(archer, {});
  Fly(1);
  ASSERT_EQ(strikes.size(), 1);
  EXPECT_EQ(strikes[0].victim, &archer);
  EXPECT_EQ(strikes[0].attacker, &hero);

  row->Penetrate = true;
  Fire(archer, {});
  for (int frame = 0; frame < 40; ++frame) {
    // Single frames, because Fly keeps only the last frame's areas. Once turned, the bullet's area
    // must leave the enemies' list rather than appear there under the hero.
    Fly(FrameSeconds);
    for (const auto& area : enemyAreas) EXPECT_EQ(area->GetOwnerController(), &archer);
  }
  EXPECT_TRUE(enemyAreas.empty());
}

TEST_F(Bullets, AreCutDownByAnAnnihilatingSwing) {
  Swing(MasterHitBulletHandling::Annihilation);
  Fire(AddTarget({0, 0, 6}), {});
  Fly(1);
  EXPECT_TRUE(strikes.empty());
  // The circle's rim is at 2, and the bullet's front, 0.3 ahead of its centre, meets it first.
  EXPECT_NEAR(ends.at(0).z, 2.2f, 0.2f);
}

TEST_F(Bullets, AnAdheringOneRidesOnItsVictimAndOutlivesIt) {
  row->isAdhering = true;
  // Holds the damage floor back for a second, time enough to move the victim and then remove it.
  row->spawnDelay = 1000;
  auto& enemy = AddTarget({0, 0, 3});
  const Node& view = Fire(hero, {0, 0, 3});
  Fly(0.5f);
  enemy.GetControlCharacter()->MoveOffset({2, 0, 0});
  // The edge of the victim's hit circle on the side the shot came from.
  const Vector3 rim = At(enemy) + Vector3{0, 0.5f, -enemy.GetControlCharacterHitRadius()};
  EXPECT_TRUE(Near(view.Position(), rim));
  Fly(0.1f);
  enemy.Destroy();
  Fly(1);
  EXPECT_TRUE(Near(ends.at(0), rim));
  EXPECT_TRUE(manager->AllysBulletControllers().empty());
}

TEST_F(Bullets, KeepTheirTrailThroughAPause) {
  const auto trail = Fire(hero, {0, 0, 9}).GetComponentInChildren<TrailRenderer>();
  const float time = trail->time;
  manager->Pause();
  RunSeconds(0.2f);
  manager->Resume();
  Fly(0.3f);
  EXPECT_EQ(trail->time, time);
  EXPECT_GT(trail->PointCount(), 2);
}

TEST_F(Bullets, AResetTakesBackEveryViewIncludingThoseMadeOnTheSpot) {
  const Node& view = Fire(hero, {0, 0, 9});
  const FieldBulletControlParamter order = manager->AllysBulletControllers().front()->ControlParamter();
  // Together with the first shot this is one bullet more than the pool holds, so one view is made
  // on the spot and the pool ends up larger by it.
  for (int i = 0; i < FieldBulletManager::PoolCount; ++i) manager->FireBullet(order);
  manager->Reset();
  EXPECT_EQ(FreeViews(), FieldBulletManager::PoolCount + 1);
  EXPECT_TRUE(Near(view.Position(), FieldBullet::HidePosition));
  manager->Destroy();
  EXPECT_FALSE(ResourcePreloader::Instance()->IsPreloaded("Prefab/Bullet/Arrow"));
}

class Projectiles : public Bullets {
 protected:
  // Changing the asset here is in time, as views are pooled only in Fire.
  Projectiles() {
    model->assetName = "Bomb";
    row->trajectory = MasterActionRangedTrajectory::Arch;
  }
};

TEST_F(Projectiles, RiseAsHighAsTheyFlyFarAndPassOverEveryone) {
  AddTarget({0, 0, 1});
  for (const auto& [distance, height] : {std::pair{3.0f, 3.0f}, {9.0f, 6.0f}}) {
    const Node& view = Fire(hero, {0, 0, distance});
    // Half the flight, where the arc is highest: a shot of 3 units rises 3, but one of 9 only 6.
    Fly(distance / 20);
    EXPECT_TRUE(Near(view.Position(), {0, height + 0.5f, distance / 2}, 0.01f));
    Fly(1);
    EXPECT_TRUE(Near(ends.back(), {0, 0, distance + 0.2f}, 0.2f));
  }
  EXPECT_TRUE(strikes.empty());
}

TEST_F(Projectiles, LandAtOnceWithoutADistanceOrASpeed) {
  Fire(hero, {});
  Fire(hero, {0, 0, 5}, /*speed=*/0);
  Fly(FrameSeconds);
  // The second was aimed 5 units away, yet without speed it lands where it started.
  EXPECT_EQ(ends, std::vector<Vector3>(2));
  EXPECT_TRUE(manager->AllysBulletControllers().empty());
}

TEST_F(Projectiles, DropAtTheLimitUnlessTheyBounce) {
  Fire(hero, {0, 0, 14});
  Fly(1.6f);
  EXPECT_TRUE(Near(ends.at(0), {0, 0, 10}));
  row->BounceWall = true;
  // Aimed 2 past the limit at x = 10, so it is thrown back by about as much, to nearly x = 8.
  const Node& view = Fire(hero, {12, 0, 9});
  // Where it bounces it touches the ground for a frame, and then takes up its arc again.
  bool touchesTheLimit = false;
  for (int frame = 0; frame < 200 && ends.size() == 1; ++frame) {
    Fly(FrameSeconds);
    // Compares with the view's own z, so only x and height have to match.
    if (ends.size() == 1 && Near(view.Position(), {10, 0, view.Position().z})) touchesTheLimit = true;
  }
  EXPECT_TRUE(touchesTheLimit);
  EXPECT_TRUE(Near(ends.at(1), {7.8f, 0, 9.2f}, 0.3f));
}

}  // namespace
}  // namespace field
