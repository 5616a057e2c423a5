/*
 * Steps whole characters through short scenes and checks their states, positions and targets at
 * chosen moments. The scenes cover walking, attacking, dying, warping, revival, target choice,
 * patrols, knockback and hit cooldowns. The times and distances follow from the arena's speed of 4
 * units a second and its half-second attack, so a change to those rows shifts the expected values.
 */
#include "arena_test.h"

namespace field {
namespace {

using test::Near;
using Controllers = ArenaTest;

TEST_F(Controllers, TheHeroWalksByTheStickAndOnReleaseAttacksTheNearestEnemy) {
  ai->aiType = MasterAiType::FixedTransform;
  auto& hero = AddHero({});
  AddEnemy({-2, 0, 0});
  const auto& nearerLater = AddEnemy({4, 0, -3});
  Play(0.1f);
  // From the origin the first enemy is 2 away and the second 5, the length of (4, 0, -3).
  EXPECT_EQ(hero.TargetCharacter(), enemies[0]);

  for (int frame = 0; frame < 60; ++frame) {
    hero.MoveInput({0.2f, 0, 0}, 0.2f);
    Play(FrameSeconds);
    ASSERT_EQ(hero.GetState(), State::Move);
  }
  // The stick is pushed only a fifth of the way, yet the hero covers the full 4 units in these 60
  // frames.
  EXPECT_NEAR(At(hero).x, 4, 0.05f);
  hero.MoveInputEnd();
  Play(0.8f);
  // At x = 4 the distances are 6 and 3, so the target has to change, and the new one lies straight
  // along negative z.
  EXPECT_EQ(hero.TargetCharacter(), nearerLater.GetControlCharacter());
  EXPECT_LT(hero.GetControlCharacterDirection().z, -0.99f);
  EXPECT_TRUE(hero.IsDamageAssessmentByAction());
}

TEST_F(Controllers, AHeroKilledInMidAttackDiesOnce) {
  auto& hero = AddHero({});
  AddEnemy({0, 0, 3});
  int deaths = 0, falls = 0;
  hero.RegisterDiyingCallbacks([&] { return ++deaths > 0; }, [&] { ++falls; });
  Play(0.1f);
  ASSERT_EQ(hero.GetState(), State::Attack);
  Kill(hero);
  // Three seconds give many further updates with empty HP, in which a repeated callback would
  // raise the counts.
  Play(3);
  EXPECT_EQ(deaths, 1);
  EXPECT_EQ(falls, 1);
  EXPECT_EQ(hero.GetState(), State::Dead);
}

TEST_F(Controllers, AnAllyFinishesItsWarpWhileWalkingBack) {
  const auto& hero = AddHero({});
  auto& ally = AddAlly({5, 0, 5});
  ally.SetDefaultFollowingCharacter(hero.GetControlCharacter());
  const float fullSize = ModelScale(ally);
  ally.GetControlCharacter()->Warp({-8, 0, 0});
  Play(3);
  EXPECT_EQ(ModelScale(ally), fullSize);
  // The ally returns from x = -8 to a hero at the origin, so it halts on the negative side, at its
  // following distance.
  EXPECT_NEAR(At(ally).x, -ally.GetControlCharacterAgentRadius() * ally.ApproachPlayerDistance, 0.2f);
}

TEST_F(Controllers, AnAllyThatBeganTheFloorDeadCanBeRevived) {
  auto& ally = AddAlly({});
  Kill(ally);
  Play(3);
  ASSERT_TRUE(ally.IsAnnihilation());
  const auto body = ally.GetControlCharacter();
  // Repeats the start of a floor on existing objects. The body is set up before its controller,
  // the same order as in Add, and the HP stays empty throughout.
  ally.Reset();
  body->Reset();
  body->SetUp();
  ally.SetUp();
  ASSERT_TRUE(ally.IsAnnihilation());

  ally.HealOrResurrect(40, std::nullopt);
  Play(0.5f);
  EXPECT_EQ(ally.ControlCharacterData()->GetHp(), 40);
  EXPECT_TRUE(ally.IsInvincible());
  EXPECT_TRUE(body->GetCharacterModel()->IsIdling());
}

TEST_F(Controllers, EnemiesChooseTargetsByTheirRow) {
  AddHero({0, 0, 1}).ControlCharacterData()->SetHpRatio(0.5f);
  AddAlly({0, 0, 5});
  ai->aiType = MasterAiType::FixedTransform;
  using Target = MasterAiTargetType;
  // The column chosen is an index into party: 0 is the hero, 1 away at half HP, and 1 is the ally,
  // 5 away at full HP. A percentage of 1000 makes the random choice certain to be the player, and
  // 0 makes it the ally.
  const struct {
    Target type;
    int playerPercent;
    int chosen;
  } cases[] = {{Target::Near, 0, 0},  {Target::Far, 0, 1},       {Target::HpMin, 0, 0},
               {Target::HpMax, 0, 1}, {Target::Random, 1000, 0}, {Target::Random, 0, 1}};
  for (const auto& c : cases) {
    ai->targetType = c.type;
    ai->percentOfTargetingPlayer = c.playerPercent;
    // A new enemy for each case has no target left over from the case before, and a single update
    // is enough for it to choose.
    auto& enemy = AddEnemy({});
    enemy.OnUpdate(FrameSeconds, party);
    EXPECT_EQ(enemy.TargetCharacter(), party[c.chosen]) << static_cast<int>(c.type);
  }
}

TEST_F(Controllers, ATrackerClosesInAttacksAndRests) {
  ai->aiType = MasterAiType::Tracking;
  ai->actionPercent = 1000;
  // Without fluctuation the first attack comes at a predictable time, so the checks can sit at
  // fixed moments.
  ai->firstActionDelayFluctuation = 0;
  AddHero({});
  const auto& enemy = AddEnemy({0, 0, 8});
  // At 4 units a second the enemy covers at most about 5.6 of the 8 units by now, so it is still
  // approaching.
  Play(1.4f);
  EXPECT_EQ(enemy.GetState(), State::Move);
  Play(0.3f);
  EXPECT_EQ(enemy.GetState(), State::Attack);
  EXPECT_NEAR(At(enemy).z, monster->AppropriateDistance(), 0.1f);
  Play(1.4f);
  EXPECT_EQ(enemy.GetState(), State::PostAttack);
  Play(0.4f);
  EXPECT_EQ(enemy.GetState(), State::Move);
}

TEST_F(Controllers, PatrolsKeepOffTheWalls) {
  AddHero({-9, 0, -9});
  // Equal bounds take the chance out of the angle, and 90 degrees sends the enemy along positive
  // x.
  ai->patrolAngleMin = ai->patrolAngleMax = 90;
  for (const auto type : {MasterAiType::Patrol, MasterAiType::SpawnDirectionPatrolWarp}) {
    ai->aiType = type;
    auto& enemy = AddEnemy({5, 0, 2});
    Play(1.5f);
    // Both kinds end one unit short of the wall at 10. Walking the 4 units from x = 5 takes one of
    // the 1.5 seconds.
    EXPECT_TRUE(Near(At(enemy), {9, 0, 2}));
    enemy.Destroy();
  }
}

TEST_F(Controllers, KnockbackStopsAtDoorsAndAtTheFloorsEdge) {
  Make(R"({"tag": "FieldDoor", "position": [0, 0, 5], "BoxCollider": {"size": [3, 2, 1]}})");
  auto& hero = AddHero({});
  const auto pushed = [&](Vector3 direction, float power) {
    hero.Knockback(direction, power);
    Play(0.3f);
    return At(hero);
  };
  EXPECT_NEAR(pushed(Vector3::Forward, 1.2f).z, 1.3f, 0.11f);
  // The door is 1 deep and centred on z = 5, so its near face is at 4.5 and the hero stops one
  // radius before it. At the floor's edge no radius is subtracted.
  EXPECT_NEAR(pushed(Vector3::Forward, 8).z, 4.5f - hero.GetControlCharacterAgentRadius(), 0.01f);
  EXPECT_NEAR(pushed(Vector3::Left, 30).x, -10, 0.01f);
}

TEST_F(Controllers, AHitCannotLandAgainDuringItsCooldown) {
  auto& hero = AddHero({});
  hero.Avoid(7, 0.5f, {false, true, false});
  Play(0.4f);
  // Hit 7 is blocked for 0.5 seconds: still at 0.4, no longer at 0.6. Another hit id is
  // unaffected.
  EXPECT_TRUE(hero.IsAlreadyHit(7));
  EXPECT_FALSE(hero.IsAlreadyHit(8));
  Play(0.2f);
  EXPECT_FALSE(hero.IsAlreadyHit(7));
}

}  // namespace
}  // namespace field
