/*
 * A saved party is booted into the characters of a run, which then take skills, damage, revivals
 * and drops. The fixture saves hero 1 without an ally. A test that changes the saved party or its
 * equipment must call Boot again before the change shows in the run, while skills given through
 * Take work at once. Ratios are stored in thousandths in the rows and appear as fractions on the
 * characters.
 */
#include <fmt/format.h>

#include "data/rules/run/local_logic_field_party.h"
#include "data/save/run/skill_bonus.h"
#include "data/save/save_test.h"
#include "engine/core/field_values.h"

namespace data {
namespace {

using testing::ElementsAre;

class RunParty : public SaveTest {
 protected:
  RunParty() {
    Row<MasterAlly>(2, R"({"baseHp": 60, "growthRateHp": 10, "appropriateDistance": 2500})");
    for (const int id : {1, 2}) Saves().HeroBox()->Add(std::make_shared<LocalHero>(id));
    Saves().HeroBox()->Find(1)->SetRarity(1);
    Saves().HeroBox()->Find(2)->SetRarity(3);
    Saves().Party()->BootParty(1, 0);
    Boot();
  }

  void Boot() { party.BootParty(*Saves().Party()); }

  static void Wear(int slot, std::string_view json, int level = 1) {
    Row<MasterCollectiveEquip>(30 + slot, json);
    const auto piece = Saves().CollectiveEquipBox()->AddCollectiveEquip(30 + slot, level);
    ASSERT_TRUE(Saves().Party()->EquipCollectiveEquip(slot, piece->EquipBoxId()));
  }

  // Each call replaces row 99, so afterwards the table holds just the skill taken last.
  void Take(std::string_view skill) { hero.EquipSkill(*Row<MasterSkill>(99, skill)); }

  std::shared_ptr<MasterHero> heroRow = Row<MasterHero>(1, R"({"baseHp": 100, "criticalRate": 900})");
  LocalLogicFieldParty party{Saves().Field()->FieldParty()};
  // This is bound before the constructor's body boots the party, so the tests rely on booting to
  // keep the same hero object.
  LocalLogicFieldHero& hero = *party.LocalLogicFieldHero();
};

TEST_F(RunParty, EquipmentCountsForThoseWhomItIsMeantFor) {
  EXPECT_FALSE(party.TryGetAlly());
  Row<MasterSkill>(5, R"({"applyTarget": "Allys", "paramterAmount": 1500})");
  Wear(0, R"({"baseHp": 20, "growthRateHp": 4, "criticalRate": 300, "masterSkillId": 5})", /*level=*/5);
  Wear(1, R"({"baseHp": -500, "rawAttackBase": -500, "applyTarget": "Allys"})");
  Wear(2, R"({"baseHp": 1000})");
  // The piece leaves the box while its slot still names it. Its 1000 HP must then not count.
  Saves().CollectiveEquipBox()->TryRemoveCollectiveEquip(Saves().Party()->CollectiveEquipBoxIds()[2]);
  Saves().Party()->Ally()->Set(2);
  Boot();

  // The level 5 piece gives 20 + 4 * (5 - 1) = 36 HP on top of 100. The critical rate would be 0.9
  // + 0.3 = 1.2 and is capped at 1.
  EXPECT_EQ(hero.GetMaxHp(), 136);
  EXPECT_EQ(hero.GetOriginCriticalRate(), 1);
  EXPECT_EQ(hero.GetOriginRawAttackPower(), 200);
  EXPECT_EQ(hero.AttackAllBonusRatio(), 1);
  EXPECT_THAT(party.GetEquipmentMasterSkillId(), ElementsAre(5));

  // A resumed run has the same numbers, and does not take the equipment's skills again.
  for (const auto& ally :
       {party.TryGetAlly(), LocalLogicFieldParty(DeepCopy(Saves().Field()->FieldParty())).TryGetAlly()}) {
    EXPECT_EQ(ally->CharacterRarity(), 3);
    // The ally has 60 + 10 * (3 - 1) = 80 HP of its own, and the -500 would take it below zero.
    // Max HP stops at 1, raw attack at 0.
    EXPECT_EQ(ally->GetOriginMaxHp(), 1);
    EXPECT_EQ(ally->GetOriginRawAttackPower(), 0);
    EXPECT_EQ(ally->GetOriginCriticalRate(), 0.3f);
    // If resuming took the equipment's skill a second time, this would be 2.
    EXPECT_EQ(ally->AttackAllBonusRatio(), 1.5f);
    EXPECT_EQ(ally->GetAppropriateDistance(), 2.5f);
  }
}

// Health is held as a share of the maximum, so a rounding slip could lose or repeat a point on the
// way. Walking through each whole number down to 0 and back up, for maxima that do not divide
// evenly, shows that none is skipped.
TEST_F(RunParty, HpIsExactlyTheWholeNumberMeant) {
  for (const auto& [baseHp, bonusRatio] : {std::pair{100, 1.0f}, {97, 0.75f}, {1234, 0.9f}, {3, 1.0f}}) {
    heroRow->baseHp = baseHp;
    hero.SetHpBonusRatio(bonusRatio);
    const int maxHp = hero.GetMaxHp();
    hero.SetHp(maxHp + 400);
    ASSERT_EQ(hero.GetHpRatio(), 1);
    for (int hp = maxHp - 1; hp >= 0; --hp) {
      hero.ApplyDamage(1);
      ASSERT_EQ(hero.GetHp(), hp) << "of " << maxHp;
    }
    ASSERT_TRUE(hero.IsDead());
    for (int hp = 1; hp <= maxHp; ++hp) {
      // Unlike Heal, SetHp also lifts a dead hero, and the way up starts from that.
      hero.SetHp(hp);
      ASSERT_EQ(hero.GetHp(), hp);
      hero.Heal(1);
      ASSERT_EQ(hero.GetHp(), std::min(hp + 1, maxHp));
    }
  }
}

TEST_F(RunParty, OnlyARevivalRaisesTheDead) {
  // A share of 0.004 is 0.4 of 100 HP and is shown as 1. Setting a negative share or 0 HP does not
  // kill either: only damage does.
  hero.SetHpRatio(0.004f);
  hero.SetHpRatio(-1);
  hero.SetHp(0);
  EXPECT_EQ(hero.GetHp(), 1);
  hero.ApplyDamage(std::numeric_limits<int>::max());
  hero.Heal(50);
  hero.ApplyDamage(-50);
  EXPECT_TRUE(hero.IsDead());
  // A share too small to show counts as dead, and a hit then makes it exactly 0.
  hero.Resurrect(1e-44f);
  EXPECT_TRUE(hero.IsDead());
  hero.ApplyDamage(0);
  EXPECT_EQ(hero.RemainHpRatio(), 0);
  hero.ResurrectHeal(50);
  EXPECT_EQ(hero.GetHpRatio(), 0.5f);

  // The maximum drops to 50 and the hero keeps its share of one half, hence 25. A ratio of 0 still
  // leaves a maximum of 1.
  hero.ApplyHpBonusRatio(0.5f);
  EXPECT_EQ(hero.GetHp(), 25);
  hero.ApplyHpBonusRatio(0);
  EXPECT_EQ(hero.GetMaxHp(), 1);
}

TEST_F(RunParty, ParameterSkillsAddUp) {
  Take(R"({"paramterCategory": "AttackPhysics", "paramterAmount": 1150})");
  Take(R"({"paramterCategory": "AttackPhysics", "paramterAdditionalType": "DownRatio", "paramterAmount": 1100})");
  Take(R"({"paramterCategory": "AttackAll", "paramterAdditionalType": "UpFixed", "paramterAmount": 30})");
  Take(R"({"paramterCategory": "MaxHp", "paramterAmount": 2000})");
  Take(R"({"paramterCategory": "MaxHp", "paramterAdditionalType": "UpFixed", "paramterAmount": 50})");
  // Ratios add up around 1: 1 + 0.15 - 0.1 = 1.05. Multiplying them would give 1.035.
  EXPECT_FLOAT_EQ(hero.AttackPhysicsBonusRatio(), 1.05f);
  EXPECT_EQ(hero.AttackAllBonusFixed(), 30);
  EXPECT_EQ(hero.AttackAllBonusRatio(), 1);
  // This is the base of 100 plus the fixed 50, with nothing from the ratio of 2000.
  EXPECT_EQ(hero.GetHp(), 150);

  float ratio = 1;
  int fixed = 50;
  // Row 99 is now the fixed bonus of 50, so that amount is taken out of the caller's variables and
  // the ratio stays.
  hero.ReduceParamterBonus(*MasterLoader::LoadSkill(99), ratio, fixed);
  EXPECT_EQ(std::pair(ratio, fixed), std::pair(1.0f, 0));
}

TEST_F(RunParty, OtherSkillsShowAsFlags) {
  // Flags pile up over the rounds: the first Side brings 4, the second adds 64, Backward adds 8
  // and Forward 16. The 1 is there throughout, and a second Forward changes nothing.
  for (const auto& [direction, flags] :
       {std::pair{"Side", 5}, {"Side", 69}, {"Backward", 77}, {"Forward", 93}, {"Forward", 93}}) {
    Take(fmt::format(R"({{"mainCategory": "AttackDirection", "attackDirectionCategory": "{}"}})", direction));
    EXPECT_EQ(static_cast<int>(hero.AttackDirections()), flags);
  }
  for (const auto special :
       {"ElementBallFire", "ElementBallSpeed", "ElementBallThunder", "ActionCountLimitBreak", "MotionEnhancement8"}) {
    Take(fmt::format(R"({{"mainCategory": "Special", "specialCategory": "{}"}})", special));
  }
  // Three ball skills were taken, but two are listed. Their numbers match bits of the flags below:
  // 1 << (17 - 1) is 65536 and 1 << (19 - 1) is 262144.
  EXPECT_THAT(hero.ElementBalls(), ElementsAre(17, 19));
  EXPECT_EQ(static_cast<int>(hero.AttackUniqueSkills()), 65536 + 262144 + 2097152 + 4096);
  EXPECT_EQ(hero.GetActionSequenceLimitCount(), 4);
  // MotionEnhancement8 counts from 1 and the index from 0. Indices out of range answer false.
  for (int index = -1; index <= 11; ++index) EXPECT_EQ(hero.IsMotionEnhancement(index), index == 7);

  Take(R"({"mainCategory": "StatusCondition", "statusConditionCategory": "Slow"})");
  EXPECT_EQ(hero.AttackStatusConditions(), FieldCharacterStatusCondition::Slow);
}

TEST_F(RunParty, TheHerosOwnRevivalIsUsedFirst) {
  Take(R"({"mainCategory": "Field", "fieldCategory": "ExtraLife"})");
  party.CurrentFieldPartyData()->remainingAdsResurrectionCount = 1;
  // The first call uses up the skill's revival and leaves the one from ads, the second uses that,
  // and the third finds none and must not push a count below 0.
  party.Resurrect();
  EXPECT_FALSE(party.CanSkillResurrect());
  EXPECT_TRUE(party.CanResurrect());
  party.Resurrect();
  party.Resurrect();
  EXPECT_EQ(party.RemainingAdsResurrectionCount(), 0);
  EXPECT_EQ(party.RemainingSkillResurrectionCount(), 0);
}

TEST_F(RunParty, DropsMergeIntoOneStackPerItem) {
  Row<MasterItem>(7);
  Row<MasterDropItem>(1, R"({"masterItemId": 7, "dropCount": 2})");
  Row<MasterDropItem>(2, R"({"masterItemId": 7, "dropCount": 3})");
  // The second argument is added to the row's count, and drop item 3 has no row and adds nothing.
  // A floor thus gives (2 + 0) + (3 + 1) = 6, and two floors give 12 in one stack.
  for (int floor = 0; floor < 2; ++floor) {
    party.AddDropItem(1, 0);
    party.AddDropItem(2, 1);
    party.AddDropItem(3, 1);
    EXPECT_EQ(party.DropItems().size(), 1u);
    party.AddItemByDropItems();
  }
  const auto saved = Saves().Field()->FieldParty();
  ASSERT_EQ(saved->items.size(), 1u);
  EXPECT_EQ(saved->items[0]->Count(), 12);
  EXPECT_TRUE(saved->dropItems.empty());
}

TEST_F(RunParty, LevelFollowsFromExperience) {
  EXPECT_EQ(LocalFieldParty::CalculatePartyLevel(99), 1);
  EXPECT_EQ(LocalFieldParty::CalculatePartyLevel(100), 2);
  EXPECT_EQ(LocalFieldParty::CalculateExpRatioWithoutLevel(150), 0.5f);
  // With no experience set per level there is nothing to divide by, so the level stays at 1 and
  // the ratio at 0.
  Row<MasterGameParameter>(1, R"({"amountOfPartyExpPerPartyLevel": 0})");
  EXPECT_EQ(LocalFieldParty::CalculatePartyLevel(500), 1);
  EXPECT_EQ(LocalFieldParty::CalculateExpRatioWithoutLevel(500), 0);
}

}  // namespace
}  // namespace data
