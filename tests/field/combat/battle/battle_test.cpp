/*
 * Plays whole fights on a running floor and checks what the battle manager makes of hits, self
 * harm, kills and waves. Fight writes the table rows, starts the run from a string of spawn points
 * and switches off the party's control, so that the party deals no blows of its own. Blow builds a
 * hit with its own id and HitAttack carries it out; tests then read HP, drops, gold or score.
 * Running frames is what moves cooldowns, poison ticks, spawns and gold along.
 */
#include "engine/core/log.h"
#include "field/combat/actions/field_character_action_director.h"
#include "field/combat/areas/field_attack_area.h"
#include "field/combat/bullets/field_bullet_control_paramter.h"
#include "field/combat/bullets/field_bullet_manager.h"
#include "field/combat/characters/field_ally_controller.h"
#include "field/run/run_test.h"

namespace field {
namespace {

/// Fights against dummies that never act: 1000 HP, 100 raw and 40 fire attack, 250 gold, and no experience.
class Battle : public RunTest {
 protected:
  using Condition = FieldCharacterStatusCondition;

  // The JSON below spells this number out as 900, so both have to change together.
  static constexpr int DummyId = 900;
  /// Enough of a hero's attack to defeat anything.
  static constexpr std::string_view Deadly = R"({"affectRate": 1000000})";

  /// `monster` adds fields to the dummies' row.
  void Fight(std::string spawnPoints, std::string_view monster = "") {
    test::AddRow<MasterEnemy>(DummyId, R"({"masterMonsterId": 900, "dropGoldBase": 250})");
    // The object is closed only after the extra fields, so their text must begin with a comma.
    // With these numbers, a plain blow from one dummy to another takes 100 x 0.5 + 40 x 1 = 90 HP.
    test::AddRow<MasterMonster>(DummyId, R"({"assetName": "Slime", "masterAiListIds": [900], "growthRateHp": 0,
        "beastAttackBase": 0, "demonAttackBase": 0, "fairyAttackBase": 0, "fireAttackBase": 40, "freezeAttackBase": 0,
        "thunderAttackBase": 0, "rawResistance": 500, "fireResistance": 1000, "resultDefenseResistance": 1000)" +
                                             std::string(monster) + "}");
    test::AddRow<MasterAiList>(DummyId, R"({"masterAiIds": [900], "lotteryWeights": [1]})");
    test::AddRow<MasterAi>(DummyId, R"({"actionPercent": 0})");
    test::AddRow<MasterGameParameter>(SingleRowId, R"({"slipDamageCommon": 60, "slipDamageCommonGrowthCoef": 0})");
    Start(std::move(spawnPoints));
    // Nobody attacks unless a test says so.
    for (const auto& member : run->PartyManager()->PartyControllers()) member->DisableControl();
  }

  // Begins with a comma too, so that dummies can be joined by plain +. Fields given here replace
  // the default level instead of adding to it.
  static std::string Dummy(std::string_view fields = R"("level": 1)") {
    return fmt::format(R"(,{{"tag": "FieldEvent", "position": [0, 0, 40], "FieldSpawnEnemyPoint": {{"enemyId": 900,
        "eventTriggerPhase": "ChangedWave", {}}}}})",
                       fields);
  }

  // Each call draws a fresh hit id, so separate blows don't block each other; handing the same one
  // to HitAttack twice tests the cooldown.
  static FieldActionHit Blow(FieldCharacterController& attacker, std::string_view row = "{}",
                             Condition conditions = {}) {
    return {FieldCharacterActionDirector::PublishUniqueHitId(), attacker, test::MakeRow<MasterHit>(1, row),
            Vector3::Forward, conditions};
  }

  FieldBattleManager& Referee() const { return *run->BattleManager(); }
  FieldCharacterController& Enemy(int index = 0) const { return *run->EnemyManager()->EnemyControllers().at(index); }
  // Defeated enemies still count: the wave test kills each one and expects 1, 2 and then 3.
  int Spawned() const { return static_cast<int>(run->EnemyManager()->Enemies().size()); }
  static int Hp(const FieldCharacterController& character) { return character.ControlCharacterData()->GetHp(); }
};

TEST_F(Battle, AHitLandsOncePerCooldownAndItsSelfHarmComesWithIt) {
  Fight(Dummy() + Dummy());
  const auto blow = Blow(Enemy(0), R"({"selfHarmType": "ApplyDamageRatio", "selfHarmRatio": 500})");
  Referee().HitAttack(Enemy(1), blow);
  Referee().HitAttack(Enemy(1), blow);
  EXPECT_EQ(Hp(Enemy(1)), 1000 - 90);
  // 500 thousandths of the 90 dealt, paid once although the blow was struck twice.
  EXPECT_EQ(Hp(Enemy(0)), 1000 - 45);
  RunSeconds(1.1f);
  Referee().HitAttack(Enemy(1), blow);
  EXPECT_EQ(Hp(Enemy(1)), 1000 - 180);
}

TEST_F(Battle, ASpawnPointWhoseEnemyHasNoRowsStaysEmptyAndTheLogSaysWhy) {
  std::string log;
  Log::SetEnabled(true);
  const auto listener =
      Log::OnMessage().Add([&log](LogLevel, std::string_view line) { log += std::string(line) + "\n"; });
  test::AddRow<MasterEnemy>(902, R"({"masterMonsterId": 77})");
  const auto point = [](int enemyId) {
    return fmt::format(R"(,{{"tag": "FieldEvent", "position": [0, 0, 40], "FieldSpawnEnemyPoint": {{"enemyId": {},
        "eventTriggerPhase": "ChangedWave", "level": 1}}}})",
                       enemyId);
  };
  // 901 has no enemy row at all, while 902 has one that names a monster without a row; the dummy
  // between them must still appear.
  Fight(point(901) + Dummy() + point(902));
  // The listener holds a reference to the local log, so it must go before the test returns.
  Log::OnMessage().Remove(listener);
  EXPECT_EQ(Spawned(), 1);
  EXPECT_THAT(log, testing::HasSubstr("Enemy 901: it is missing, so its spawn points stay empty"));
  EXPECT_THAT(log, testing::HasSubstr("Enemy 902: its Monster 77 is missing, so its spawn points stay empty"));
}

TEST_F(Battle, NeitherAnInvincibleNorAnEvasiveDefenderIsHurtAndTheirAttackersPayNothing) {
  Fight(Dummy(), R"(, "avoidanceRate": 1000)");
  auto& ally = dynamic_cast<FieldAllyController&>(*run->PartyManager()->PartyControllers().at(1));
  // Heals nothing; it is called for the invincibility that comes with it, which the next line
  // makes sure of.
  ally.HealOrResurrect(0, std::nullopt);
  ASSERT_TRUE(ally.IsInvincible());
  const int heroHp = Hero().GetHp(), allyHp = Hp(ally);

  const std::string_view costly = R"({"selfHarmType": "Fixed", "selfHarmValue": 50})";
  const FieldActionHit evaded = Blow(HeroController(), costly), warded = Blow(Enemy(), costly);
  Referee().HitAttack(Enemy(), evaded);
  Referee().HitAttack(ally, warded);
  // Stands for two results: the dummy dodged the hero's blow, and it paid none of the 50 for its
  // own blow on the ally.
  EXPECT_EQ(Hp(Enemy()), 1000);
  EXPECT_EQ(Hp(ally), allyHp);
  EXPECT_EQ(Hero().GetHp(), heroHp);
  // The ids are recorded even though no HP was lost, so an evaded or warded blow still counts as
  // having reached its victim.
  EXPECT_TRUE(Enemy().IsAlreadyHit(evaded.GetUniqueHitId()));
  EXPECT_TRUE(ally.IsAlreadyHit(warded.GetUniqueHitId()));
}

TEST_F(Battle, SelfHarmTakesUpToAllTheHpOfAUserWhoIsNotInvincible) {
  Fight(Dummy() + Dummy() + Dummy());
  // The rows run in order, and the first four share enemy 0: -5 and 0 change nothing, 1 leaves 999
  // and 998 leaves 1. The two lethal ones get an enemy each, and 1001 stops at 0 rather than going
  // below.
  const struct {
    int enemy, harm, hpAfter;
  } cases[] = {{0, -5, 1000}, {0, 0, 1000}, {0, 1, 999}, {0, 998, 1}, {1, 1000, 0}, {2, 1001, 0}};
  for (const auto& c : cases) {
    Referee().HitSelfHarm(Enemy(c.enemy), c.harm, /*isDefenderEnemy=*/true);
    EXPECT_EQ(Hp(Enemy(c.enemy)), c.hpAfter) << c.harm << " on enemy " << c.enemy;
  }

  auto& ally = dynamic_cast<FieldAllyController&>(*run->PartyManager()->PartyControllers().at(1));
  ally.HealOrResurrect(0, std::nullopt);
  ASSERT_TRUE(ally.IsInvincible());
  const int hp = Hp(ally);
  const auto costly = test::MakeRow<MasterAction>(1, R"({"selfHarmType": "Fixed", "selfHarmValue": 50})");
  Referee().HitSelfHarm(ally, 50, false);
  Referee().HitActionSelfHarm(ally, *costly);
  EXPECT_EQ(Hp(ally), hp) << "invincible";
  // Both ways of self harm are tried again once the protection ends, and 50 + 50 then comes off.
  RunUntil([&ally] { return !ally.IsInvincible(); }, 10);
  Referee().HitSelfHarm(ally, 50, false);
  Referee().HitActionSelfHarm(ally, *costly);
  EXPECT_NEAR(Hp(ally), hp - 100, 1);
}

TEST_F(Battle, AHealingItemDropsForEachFullThousandAndOneMoreForARollBelowTheRest) {
  // Five dummies for four cases: the last stays alive, so no kill here wins the battle.
  Fight(Dummy() + Dummy() + Dummy() + Dummy() + Dummy());
  const auto enemies = run->EnemyManager()->EnemyControllers();
  const struct {
    int thousands, overRoll, items;
  } cases[] = {{0, 0, 0}, {0, 1, 1}, {1000, 0, 1}, {1000, 1, 2}};
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const auto& c = cases[i];
    // The roll is made at spawn, and the chance read from the row at the kill.
    const int roll =
        dynamic_cast<const IFieldEnemyData&>(*enemies.at(i)->ControlCharacterData()).GetDropRandomOfHealItem();
    // Sets the chance relative to the roll this enemy got. With a roll of 300, a chance of 300
    // drops nothing, 301 drops one, 1300 drops one for its full thousand, and 1301 drops two.
    test::AddRow<MasterEnemy>(DummyId, fmt::format(R"({{"masterMonsterId": 900, "dropHealItemPercent": {}}})",
                                                   c.thousands + roll + c.overRoll));
    const int before = Party().DropHealItemCount();
    Referee().HitAttack(*enemies.at(i), Blow(HeroController(), Deadly));
    EXPECT_EQ(Party().DropHealItemCount() - before, c.items)
        << c.thousands << " + roll " << roll << " + " << c.overRoll;
  }
}

TEST_F(Battle, PoisonTicksByTheAttackersRawAttackAndCanWinTheBattle) {
  Fight(Dummy());
  Referee().HitAttack(Enemy(), Blow(Enemy(), "{}", Condition::SlipPoison));
  RunSeconds(0.6f);
  // The blow takes 90 and the first tick 100. In the tick, 100 is the dummy's own raw attack, as
  // it is attacker and victim at once, 60 is slipDamageCommon, and 0.5 is its raw resistance.
  EXPECT_EQ(Hp(Enemy()), 1000 - 90 - 100);  // 1.25 x (100 + 60) x 0.5
  RunUntil([this] { return Referee().IsBattleCompleted(); }, 6);
}

TEST_F(Battle, AbsorptionOnKillHealsOnlyForTheHitThatDefeats) {
  Fight(Dummy() + Dummy());
  Hero().EquipSkill(
      *test::MakeRow<MasterSkill>(1, R"({"mainCategory": "Special", "specialCategory": "HpAbsorptionOfKill"})"));
  Hero().SetHp(10);
  Referee().HitAttack(Enemy(), Blow(HeroController(), R"({"affectRate": 1})"));
  EXPECT_EQ(Hero().GetHp(), 10);
  Referee().HitAttack(Enemy(), Blow(HeroController(), Deadly));
  EXPECT_EQ(Hero().GetHp(), 110);
}

TEST_F(Battle, AttacksOnTheHeroLowerTheDamagedScoreOfThisFloorAndTheLaterOnes) {
  Fight(Dummy());
  const auto win = [this] {
    WinBattle();
    return Progress().FloorDamagedScore();
  };
  // The share of HP kept, in thousandths and rounded down: 1000 HP with 200 taken gives 800.
  const auto scoreFor = [](int startHp, int taken) {
    return static_cast<int>(std::floor(static_cast<float>(startHp - taken) / static_cast<float>(startHp) * 1000));
  };
  const int firstHp = Hero().GetHp();
  while (Hero().GetHpRatio() > 0.8f) Referee().HitAttack(HeroController(), Blow(Enemy()));
  const int taken = firstHp - Hero().GetHp();
  // The hero's HP is held as a ratio, so what it lost differs from the damage counted by a point or two.
  EXPECT_NEAR(win(), scoreFor(firstHp, taken), 5);

  TakePortal("Easy");
  WaitUntilLive();
  // The later floor is measured against the HP the hero brings into it, though the damage counted
  // is still the first floor's.
  const int secondHp = Hero().GetHp();
  Referee().HitAttack(*run->PartyManager()->PartyControllers().at(1), Blow(Enemy()));
  Referee().HitSelfHarm(HeroController(), 200, false);
  EXPECT_NEAR(win(), scoreFor(secondHp, taken), 5)
      << "the first floor's damage still counts; the ally's and self harm not";
}

TEST_F(Battle, OnACharacterBossFloorEnemyBulletsFlyThroughObstacles) {
  // A wall stands across the way from the boss to the party.
  Fight(Dummy(R"("isBoss": true, "isChara": true)") +
        R"(,{"tag": "FieldObstacle", "position": [0, 0, 20], "BoxCollider": {"size": [30, 2, 1]}})");
  constexpr int ArrowId = 9900;
  test::AddRow<MasterActionRanged>(ArrowId, R"({"masterBulletId": 9900, "masterHitId": 9900, "speed": 40000})");
  test::AddRow<MasterBullet>(ArrowId, R"({"assetName": "Arrow"})");
  test::AddRow<MasterHit>(ArrowId, R"({"shapeType": "Rectangle", "halfLength": 300, "halfWidth": 150})");
  test::AddRow<MasterAction>(ArrowId, R"({"masterActionRangedIds": [9900]})");
  test::AddRow<MasterActionSequence>(ArrowId, R"({"masterActionIds": [9900]})");
  const auto bullets = run->BulletManager();
  // Pooling is spread over steps and has to finish before the shot, so that the arrow's view is
  // ready.
  const Routine pooling = bullets->Pool({ArrowId});
  RunUntil([&] { return !pooling.Step(); });

  const auto arrow = MasterLoader::LoadActionRanged(ArrowId);
  FieldBulletControlParamter order(Enemy(), arrow, MasterLoader::LoadBullet(ArrowId), MasterLoader::LoadHit(ArrowId),
                                   MasterLoader::LoadGameParameter(), 0, 0, 0, arrow->Speed());
  const Vector3 hero = HeroController().GetControlCharacterPosition();
  const int hitId = FieldCharacterActionDirector::PublishUniqueHitId();
  order.Set(hitId, hero, hero);
  bullets->FireBullet(order);
  // The arrow flies for about two seconds. Hero and ally start on one spot and part, so either may stand in its way;
  // a dodge counts as reached too.
  const auto& party = run->PartyManager()->PartyControllers();
  RunUntil([&] { return std::ranges::any_of(party, [&](const auto& member) { return member->IsAlreadyHit(hitId); }); },
           4);
}

TEST_F(Battle, WavesFollowOneAnotherAndAnAmbushBelongsToTheWaveOfTheEnemyItWatches) {
  // The first dummy belongs to the opening wave, the second to wave 1 with unique id 77, and the
  // third comes once 77 is down to half its HP.
  Fight(Dummy() + Dummy(R"("eventTriggerPhaseParameter": 1, "enemyUniqueIds": [77])") +
        Dummy(R"("eventTriggerType": "EnemyRemainingHpRatio", "eventTriggerTypeParameter1": 77,
                 "eventTriggerTypeParameter2": 0.5)"));
  for (int spawned = 1; spawned <= 3; ++spawned) {
    ASSERT_EQ(Spawned(), spawned);
    EXPECT_FALSE(Referee().IsBattleCompleted());
    Referee().HitAttack(*run->EnemyManager()->EnemyControllers().back(), Blow(HeroController(), Deadly));
    RunFrames(5);
  }
  EXPECT_TRUE(Referee().IsBattleCompleted());

  EXPECT_EQ(Party().DropGold(), 750);
  // The kills add to DropGold at once, but the party's own gold follows only when the drop items
  // are gone; 1.3 seconds is too soon for that.
  RunSeconds(1.3f);
  EXPECT_EQ(Party().Gold(), 0);
  RunUntil([this] { return !Referee().ExistsDropItem(); }, 2);
  EXPECT_EQ(Party().Gold(), 750);
  EXPECT_TRUE(Referee().IsDoorOpened());
}

TEST_F(Battle, TheLastBossTakesItsMinionsAlongAndTheDropsWaitForItsShow) {
  Fight(Dummy() + Dummy(R"("isBoss": true)") + Dummy(R"("eventTriggerPhaseParameter": 1)"));
  Referee().HitAttack(*run->EnemyManager()->BossControllers().at(0), Blow(HeroController(), Deadly));
  RunFrames();
  EXPECT_TRUE(Referee().IsBattleCompleted());
  // Two dummies at 250 each: the boss and the minion that fell with it. The one meant for wave 1
  // never came.
  EXPECT_EQ(Party().DropGold(), 500);
  // Longer than the 1.3 seconds of the wave test, and the gold still stays out until the end of
  // the boss's show is reported.
  RunSeconds(2.5f);
  EXPECT_EQ(Party().Gold(), 0);
  Referee().OnBossSubjugationEnd();
  run->Resume();
  RunUntil([this] { return Party().Gold() == 500; }, 1);
}

}  // namespace
}  // namespace field
