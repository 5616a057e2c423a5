#include <set>

#include "engine/ui/event_system.h"
#include "field/run/events/field_shrines.h"
#include "field/run/events/field_spawn_enemy_point.h"
#include "field/run/run_test.h"

namespace field {

using RunRewards = RunTest;

TEST_F(RunRewards, ALevelUpKeepsTheExperienceStillInFlight) {
  Start();
  const int level = MasterLoader::LoadGameParameter()->amountOfPartyExpPerPartyLevel;
  run->ApplyDropExp(level + 30);
  run->ApplyExp(level);
  Choose(1, 3);
  EXPECT_EQ(SkillCount(), 1);
  EXPECT_EQ(Party().LevelExp(), level);
  EXPECT_EQ(Saves().Field()->FieldParty()->dropLevelExp, 30);
  EXPECT_TRUE(run->CanFieldUpdate());
}

TEST_F(RunRewards, ALevelUpDuringATalkWaitsItsTurn) {
  Start(R"(,{"tag": "FieldEvent", "FieldCamp": {"eventTriggerType": "EnteredCollision"}})");
  ASSERT_TRUE(run->CanConversationEnable());
  const int level = MasterLoader::LoadGameParameter()->amountOfPartyExpPerPartyLevel;
  run->ApplyDropExp(level);
  run->ApplyExp(level);
  run->Camp();
  Play("wait 2\ntap-until FieldSkillSelectPanel\nuntil-gone ConversationWindow");
  Choose(0, 1);
  Choose(0, 3);
  EXPECT_EQ(SkillCount(), 2);
  EXPECT_TRUE(run->CanFieldUpdate());
}

// Of two levels at once, the first is chosen; a finger that comes down as the next reels open, before they show, and
// lets go once they stop, over the card that it came down on, has chosen nothing.
TEST_F(RunRewards, AFingerDownBeforeTheReelsStoppedPicksNoCard) {
  Start();
  const int level = MasterLoader::LoadGameParameter()->amountOfPartyExpPerPartyLevel;
  run->ApplyDropExp(2 * level);
  run->ApplyExp(2 * level);
  const auto secondReel = [] { return World::FindComponents<FieldSkillSelectReel>().at(1); };
  Play("until FieldSkillSelectPanel\nwait 4");
  const Vector2 card = playtest::ReachablePoint(secondReel()->GetNode()).value();
  Choose(0, 3);
  Play("until FieldSkillSelectPanel");
  // The reel rises into its place as it shows: the finger follows it.
  const Vector2 risingCard = EventSystem::ScreenRect(secondReel()->GetNode()).value().Center();
  ASSERT_NE(risingCard, card);
  player->Point(InputEvent::Kind::PointerDown, risingCard);
  player->Point(InputEvent::Kind::PointerMove, card);
  RunSeconds(4);
  player->Point(InputEvent::Kind::PointerUp, card);
  RunSeconds(1);
  EXPECT_EQ(SkillCount(), 1) << "the finger chose a card that it never saw";

  player->Point(InputEvent::Kind::PointerDown, card);
  RunSeconds(0.5f);
  player->Point(InputEvent::Kind::PointerUp, card);
  RunSeconds(1);
  EXPECT_EQ(SkillCount(), 2) << "a tap on a card that stands still chooses it";
}

TEST_F(RunRewards, OverdueLevelUpsAreChosenBeforeTheNextFloorGoesLive) {
  Start();
  run->ApplyDropExp(2 * MasterLoader::LoadGameParameter()->amountOfPartyExpPerPartyLevel);
  TakePortal("Easy");
  Choose(0, 3);
  EXPECT_FALSE(run->CanFieldUpdate());
  Choose(2, 3);
  WaitUntilLive();
  EXPECT_EQ(SkillCount(), 2);
  EXPECT_EQ(Saves().Field()->FieldInfo()->GetCurrentFloorNumber(), 2);
}

TEST_F(RunRewards, OnlyTheAngelsHealRaisesAFallenAlly) {
  Start(Slime());
  Hurt(*run->PartyManager()->PartyControllers().back(), 1'000'000);
  Hero().SetHp(1);
  RunSeconds(3);
  run->PartyManager()->ApplyHealItem(true);
  EXPECT_TRUE(Ally().IsDead());
  const int hp = Hero().GetHp();
  EXPECT_GT(hp, 1);

  run->Angel();
  Choose(2, 3);
  const int heal = MasterLoader::LoadGameParameter()->amountOfHealOfAngel;
  EXPECT_EQ(Hero().GetHp(), hp + heal);
  EXPECT_EQ(Ally().GetHp(), heal);
  EXPECT_EQ(SkillCount(), 0);
  EXPECT_TRUE(Saves().Field()->FieldInfo()->isAngelEventCompleted);
}

// The angel rises under the hero's feet when the battle is won: he never walks into it, yet it opens for him.
TEST_F(RunRewards, AShrineThatRisesUnderTheHeroOpensOnceRisen) {
  Start(Slime() + R"(,{"tag": "FieldEvent", "SphereCollider": {"radius": 2, "isTrigger": true},
      "FieldAngel": {"eventTriggerPhase": "CompletedBattle", "eventTriggerType": "EnteredCollision"}})");
  FieldAngel::FirstOrDefault()->GetNode().SetPosition(run->PartyManager()->GetPlayerCharacterPosition());
  RunSeconds(1);
  WinBattle();
  Play("wait 2\ntap-until FieldSkillSelectPanel");
  Choose(0, 3);
  EXPECT_TRUE(Saves().Field()->FieldInfo()->isAngelEventCompleted);
}

TEST_F(RunRewards, AGiftOfTheGodWaitsForTheBossDefeatToBeDismissed) {
  Start(Slime(R"("level": 1, "isBoss": true)"));
  RunSeconds(1);
  WinBattle();
  Play("until BossDefeated/Banner");
  run->God();
  Play("wait 2");
  EXPECT_TRUE(playtest::FindVisible("FieldSkillSelectPanel").empty());
  Play("tap-until FieldSkillSelectPanel");
  Choose(0, 2);
  EXPECT_TRUE(Saves().Field()->FieldInfo()->isGodEventCompleted);
}

TEST_F(RunRewards, LevelUpsAndAngelsDrawByTheNormalWeightsAndTheOtherShrinesByTheSpecial) {
  constexpr int Normal = 100001, Special = 100020;
  Prepare();
  test::AddRow<MasterLotterySkillTable>(MasterLoader::RequireHero(HeroId)->masterLotterySkillTableId.Value(),
                                        fmt::format(R"({{"masterSkillIds": [{}, {}], "limitDuplicateCounts": [9, 9],
      "normalLotteryWeights": [1, 0], "specialLotteryWeights": [0, 1],
      "normalLotteryAdditionalWeights": [0, 0], "specialLotteryAdditionalWeights": [0, 0]}})",
                                                    Normal, Special));
  Enter();
  WaitUntilLive();
  const int level = MasterLoader::LoadGameParameter()->amountOfPartyExpPerPartyLevel;
  const struct {
    const char* offer;
    std::function<void()> open;
    std::size_t reels;
    int skill;
  } cases[] = {
      {"level-up",
       [&] {
         run->ApplyDropExp(level);
         run->ApplyExp(level);
       },
       3, Normal},
      {"angel", [&] { run->Angel(); }, 3, Normal},
      {"god", [&] { run->God(); }, 2, Special},
      {"devil", [&] { run->Devil(); }, 2, Special},
      {"camp", [&] { run->Camp(); }, 1, Special},
  };
  for (const auto& c : cases) {
    c.open();
    Choose(0, c.reels);
    ASSERT_FALSE(Party().GetEquipmentMasterSkillId().empty()) << c.offer;
    EXPECT_EQ(Party().GetEquipmentMasterSkillId().back(), c.skill) << c.offer;
  }
}

// The camp offers a skill and nothing else, and says no more than that.
TEST_F(RunRewards, TheCampGivesASkillAndPromisesNoRest) {
  Start();
  Hero().SetHp(100);
  run->Camp();
  Play("until FieldSkillSelectPanel\nexpect FieldSkillSelectPanel/Info Choose a skill by the fire");
  Choose(0, 1);
  EXPECT_EQ(SkillCount(), 1);
  EXPECT_EQ(Hero().GetHp(), 100);
  EXPECT_TRUE(Saves().Field()->FieldInfo()->isCampEventCompleted);
}

TEST_F(RunRewards, TheDevilTakesMaximumHpUnlessRefused) {
  Start();
  Hero().SetHp(100);
  run->Devil();
  Choose(1, 2);
  EXPECT_EQ(SkillCount(), 0);
  EXPECT_EQ(Hero().HpBonusRatio(), 1);
  EXPECT_TRUE(Saves().Field()->FieldInfo()->isDevilEventCompleted);

  run->Devil();
  Choose(0, 2);
  EXPECT_EQ(SkillCount(), 1);
  EXPECT_EQ(Hero().HpBonusRatio(), MasterLoader::LoadGameParameter()->DevilHpDecayRate);
  EXPECT_EQ(Hero().GetHp(), 100);
}

TEST_F(RunRewards, EnemiesThatDoNotComeLeaveTheWave) {
  std::string unknown = Slime();
  unknown.replace(unknown.find(R"("enemyId": 1)"), 12, R"("enemyId": 777)");
  Start(unknown + Slime(R"("level": 4, "triggerScoreType": "EnemyLevel", "triggerScore": 10)") +
        Slime(R"("level": 3, "triggerScoreType": "EnemyLevel", "triggerScore": 10)"));
  ASSERT_EQ(run->EnemyManager()->Enemies().size(), 1u);
  EXPECT_EQ(run->EnemyManager()->Enemies()[0]->CharacterData()->CharacterLevel(), 10);
  WinBattle();
}

// A point that asks for a score comes at that score or above. On the first floor the floor's and the stage's totals
// are both 0; each point's level tells it apart, against one that asks for nothing.
TEST_F(RunRewards, ASpawnPointThatAsksForAScoreComesFromThatScoreOn) {
  const struct {
    const char* type;
    int score, level;
    bool comes;
  } cases[] = {
      {"FloorScore", -1, 1, true}, {"FloorScore", 0, 2, true}, {"FloorScore", 1, 3, false},
      {"StageScore", -1, 4, true}, {"StageScore", 0, 5, true}, {"StageScore", 1, 6, false},
  };
  constexpr int Yardstick = 10;
  std::string points = Slime(fmt::format(R"("level": {})", Yardstick));
  for (const auto& c : cases) {
    points +=
        Slime(fmt::format(R"("level": {}, "triggerScoreType": "{}", "triggerScore": {})", c.level, c.type, c.score));
  }
  Start(points);
  std::set<int> levels;
  for (const auto& enemy : run->EnemyManager()->Enemies()) levels.insert(enemy->CharacterData()->CharacterLevel());
  ASSERT_FALSE(levels.empty());
  const int coefficient = *levels.rbegin() - Yardstick;
  for (const auto& c : cases) {
    EXPECT_EQ(levels.contains(c.level + coefficient), c.comes) << c.type << " " << c.score << " against 0";
  }

  // Once the floor is won, no point brings anyone.
  WinBattle();
  const std::size_t fought = run->EnemyManager()->Enemies().size();
  run->SpawnEnemies(World::FindComponent<FieldSpawnEnemyPoint>());
  RunFrames();
  EXPECT_EQ(run->EnemyManager()->Enemies().size(), fought);
  EXPECT_TRUE(run->BattleManager()->IsBattleCompleted());
}

// A floor won with a level-up still to come keeps its door shut until the level is chosen.
TEST_F(RunRewards, TheDoorOfAWonFloorWaitsForTheLevelUpToCome) {
  Start(Slime());
  const int level = MasterLoader::LoadGameParameter()->amountOfPartyExpPerPartyLevel;
  run->ApplyDropExp(level);
  WinBattle();
  EXPECT_FALSE(run->BattleManager()->IsDoorOpened());
  run->ApplyExp(level);
  Choose(0, 3);
  RunUntil([this] { return run->BattleManager()->IsDoorOpened(); });
}

// A pickup that reaches the hero moves its gold, or its heal, from what is pending.
TEST_F(RunRewards, APickupTakesWhatItBringsFromWhatIsPending) {
  Start();
  run->ApplyDropGold(50);
  const int gold = Party().Gold();
  run->ApplyGold(30);
  EXPECT_EQ(Party().Gold(), gold + 30);
  EXPECT_EQ(Party().DropGold(), 20);

  run->ApplyDropHealItem();
  run->ApplyDropHealItem();
  const int pending = Party().DropHealItemCount();
  run->ApplyHealItem();
  EXPECT_EQ(Party().DropHealItemCount(), pending - 1);
}

TEST_F(RunRewards, ASkippedFloorRaisesTheScore) {
  Start(Slime());
  test::AddRow<MasterGameParameter>(SingleRowId, R"({"FloorScoreNumberRatioOfFloorCompleted": 0.125,
      "BestDamagedScoreOfFloorCompleted": 300})");
  TakePortal("Hard");
  WaitUntilLive();
  WinBattle();
  // Best time and no damage, 100 and 300 with the skip bonus of 500 each, on floor 3: ceil(1450 * 3 / 8) + 50, all
  // stored tenfold.
  EXPECT_EQ(Progress().FloorTimeScore(), 6000);
  EXPECT_EQ(Progress().FloorDamagedScore(), 8000);
  EXPECT_EQ(Progress().FloorCompleteScore(), 5940);
  EXPECT_EQ(Progress().FloorKillScore(), (MasterLoader::LoadEnemy(1)->killScore + 1) * 10);
}

}  // namespace field
