/*
 * Checks the damage arithmetic between two enemies built from table rows, without running a
 * battle. Strike feeds the attacker, the defender and the shared hit row to
 * DamageFormula::Calculate, and tests change the skills, the hit or the rows beforehand to single
 * out a term. Rates in the rows are in thousandths, so a resistance of 500 halves. Chance rolls
 * are made repeatable by restoring the state of the random generator.
 */
#include "field/combat/battle/damage_formula.h"

#include <gmock/gmock.h>

#include <cmath>

#include "engine/core/random.h"

#include "data/master/rows/all_rows.h"
#include "data/rules/characters/local_logic_field_enemy.h"
#include "field/combat/battle/field_battle_drops.h"
#include "support/engine_test.h"
#include "support/rows.h"

namespace field {
namespace {

/// The numbers are exact in binary, so that every case can be worked out by hand.
class Damage : public test::EngineTest {
 protected:
  // The data is built on the skills and the row's id, and both stay open to change: ratios written
  // to skills, or a row added again under the same id, show in the next calculation.
  struct Fighter {
    Fighter(int id, std::string_view row) {
      test::AddRow<MasterMonster>(id, row);
      skills->masterMonsterId = id;
      data = std::make_unique<LocalLogicFieldEnemy>(skills, 0, 1);
    }

    std::shared_ptr<LocalFieldEnemy> skills = std::make_shared<LocalFieldEnemy>();
    std::unique_ptr<IFieldCharacterData> data;
  };

  Damage() { test::AddRow<MasterGameParameter>(SingleRowId); }

  DamageBreakdown Strike(bool isCritical = false) const {
    return DamageFormula::Calculate(*attacker.data, *defender.data, hit, isCritical, 1.25f);
  }

  Fighter attacker{1, R"({"baseHp": 400, "rawAttackBase": 200, "beastAttackBase": 40, "demonAttackBase": 20,
      "fairyAttackBase": 10, "fireAttackBase": 60, "freezeAttackBase": 30, "thunderAttackBase": 16,
      "resultAttackCorrectionRate": 1500})"};
  Fighter defender{2, R"({"baseHp": 5000, "rawResistance": 500, "beastResistance": 2000, "demonResistance": 250,
      "fairyResistance": 1500, "fireResistance": 750, "freezeResistance": 0, "thunderResistance": 1250,
      "resultDefenseResistance": 750})"};
  MasterHit hit;
};

TEST_F(Damage, SumsTheKindsAndACriticalIgnoresTheDefendersCorrection) {
  // Raw 200 x 0.5, beast 40 x 2, demon 20 x 0.25 and fairy 10 x 1.5 make 200; fire 60 x 0.75,
  // freeze 30 x 0 and thunder 16 x 1.25 make 65. The amounts below round up, and for a critical
  // the 1.25 from Strike takes the place of the defender's 0.75.
  EXPECT_EQ(Strike().physical, 100 + 80 + 5 + 15);
  EXPECT_EQ(Strike().elemental, 45 + 0 + 20);
  EXPECT_EQ(Strike().amount, 299);                     // 265 x 1.5 x 0.75 = 298.125
  EXPECT_EQ(Strike(/*isCritical=*/true).amount, 497);  // 265 x 1.5 x 1.25 = 496.875
}

TEST_F(Damage, EachSkillScalesOnlyItsOwnTerm) {
  LocalFieldEnemy &offence = *attacker.skills, &defence = *defender.skills;
  offence.attackRawBonusRatio = 1.5f;
  offence.attackPhysicsBonusRatio = 2;
  defence.defensePhysicsBonusRatio = 0.75f;  // (150 + 100) x 2 x 0.75 = 375
  offence.attackThunderBonusRatio = 3;
  offence.attackElementBonusRatio = 4;
  defence.defenseElementBonusRatio = 0.5f;  // (45 + 60) x 4 x 0.5 = 210
  // Added to 375 + 210 before the ratio applies, which gives the 600 below.
  offence.attackAllBonusFixed = 15;
  offence.attackAllBonusRatio = 1.25f;
  hit.affectRate = 2000;  // 600 x 1.25 x 1.5 x 2 = 2250
  offence.criticalDamageBonusRatio = 2;
  defence.defenseAllBonusRatio = 0.5f;
  EXPECT_EQ(Strike().amount, 844);                      // x 0.75 x 0.5 = 843.75
  EXPECT_EQ(Strike(/*isCritical=*/true).amount, 2813);  // x 2.5 x 0.5 = 2812.5
}

TEST_F(Damage, TakesAtLeastOneHpAndAtMostAllOfThem) {
  defender.data->SetHp(1234);
  // The cap is the HP left, 1234, not the maximum of 5000. 1e30 doesn't fit in an int, so the
  // limit must be applied before the conversion.
  const std::pair<float, int> cases[] = {{0, 1}, {-3, 1}, {10, 1234}, {1e30f, 1234}};
  for (const auto& [ratio, amount] : cases) {
    attacker.skills->attackAllBonusRatio = ratio;
    EXPECT_EQ(Strike().amount, amount) << ratio;
  }
}

TEST_F(Damage, SelfHarmFollowsItsKindAndMayLeaveOneHp) {
  using enum HitSelfHarmType;
  // An odd HP shows the rounding up: half of 101 is 51, and half of 33 damage is 17. Only
  // selfHarmStayOne caps the harm, at 101 - 1 = 100; without it a fixed 150 is returned although
  // it exceeds the HP left.
  attacker.data->SetHp(101);
  hit.selfHarmValue = 150;
  hit.selfHarmRatio = 500;
  const struct {
    HitSelfHarmType type;
    int harm, leavingOne;
  } cases[] = {
      {None, 0, 0}, {Fixed, 150, 100}, {RemainingHpRatio, 51, 51}, {MaxHpRatio, 200, 100}, {ApplyDamageRatio, 17, 17}};
  for (const auto& c : cases) {
    hit.selfHarmType = c.type;
    for (const bool stayOne : {false, true}) {
      hit.selfHarmStayOne = stayOne;
      EXPECT_EQ(DamageFormula::SelfHarm(*attacker.data, hit, /*damage=*/33), stayOne ? c.leavingOne : c.harm);
    }
  }
}

TEST_F(Damage, AvoidanceAndCriticalsHoldWhenTheDrawIsAtMostTheirOwnersRate) {
  // Both rows have a rate of a half, so that a skill's ratio of twice the draw makes the rate the draw exactly.
  test::AddRow<MasterMonster>(1, R"({"baseHp": 400, "avoidanceRate": 500, "criticalRate": 500})");
  test::AddRow<MasterMonster>(2, R"({"baseHp": 5000, "avoidanceRate": 500, "criticalRate": 500})");
  Random::Seed(1234);
  const Random::State before = Random::GetState();
  // Looks at the next value in advance; restoring the earlier state makes each roll below draw it
  // again.
  const float draw = Random::Value();
  ASSERT_GT(draw, 0.05f);
  ASSERT_LT(draw, 0.95f);
  // Halving and doubling are exact in binary, so these ratios put the rate on the draw itself and
  // on the nearest steps below and above it.
  const float exact = 2 * draw, below = std::nextafter(exact, 0.f), above = std::nextafter(exact, 2.f);

  const struct {
    const char* what;
    Masked<float> LocalFieldCharacter::*ratio;
    bool (*roll)(const IFieldCharacterData&);
    bool attackerRolls;
  } rolls[] = {
      {"avoidance", &LocalFieldEnemy::avoidanceRateBonusRatio, DamageFormula::RollAvoidance, false},
      {"critical", &LocalFieldEnemy::criticalRateBonusRatio, DamageFormula::RollCritical, true},
  };
  for (const auto& r : rolls) {
    // The other fighter's ratio would give the opposite answer in each case, so reading the wrong
    // one's rate fails.
    const struct {
      float own, other;
      bool holds;
    } cases[] = {{exact, 0, true}, {below, 2, false}, {above, 0, true}, {0, 2, false}};
    for (const auto& c : cases) {
      Fighter& roller = r.attackerRolls ? attacker : defender;
      Fighter& other = r.attackerRolls ? defender : attacker;
      (*roller.skills).*r.ratio = c.own;
      (*other.skills).*r.ratio = c.other;
      Random::SetState(before);
      EXPECT_EQ(r.roll(*roller.data), c.holds) << r.what << " at " << c.own << " of a draw of " << draw;
    }
  }
}

TEST_F(Damage, KnockbackAndEachSlipTakeTheirOwnTerms) {
  // Takes out the common slip term, so that only the attack is left in the numbers at the end.
  test::AddRow<MasterGameParameter>(SingleRowId, R"({"slipDamageCommon": 0, "slipDamageCommonGrowthCoef": 0})");
  test::AddRow<MasterMonster>(1, R"({"baseHp": 400, "rawAttackBase": 200, "fireAttackBase": 60, "freezeAttackBase": 30,
      "thunderAttackBase": 16, "knockbackPower": 600})");
  test::AddRow<MasterMonster>(2, R"({"baseHp": 5000, "rawResistance": 500, "fireResistance": 750,
      "freezeResistance": 0, "thunderResistance": 1250, "knockbackResistance": 500})");
  hit.affectRate = 2000;
  hit.knockbackRate = 250;
  EXPECT_FLOAT_EQ(DamageFormula::Knockback(*attacker.data, *defender.data, hit), 0.6f * 0.5f * 0.25f);

  using enum FieldCharacterStatusCondition;
  const auto resistances = DamageFormula::SlipResistances(*defender.data);
  EXPECT_THAT(resistances, testing::ElementsAre(testing::Pair(SlipPoison, 0.5f), testing::Pair(SlipFire, 0.75f),
                                                testing::Pair(SlipFreeze, 0.f), testing::Pair(SlipThunder, 1.25f)))
      << "in the order they tick";

  FieldCharacterHitParameter param(1, false, 0, Vector3::Forward);
  DamageFormula::SetSlipDamages(param, SlipPoison | SlipFreeze, *attacker.data, Strike());
  // Only the two requested conditions are applied, though all four damages are filled in.
  // Resistance is not in them yet: freeze is 37.5 in spite of the defender's 0.
  EXPECT_EQ(param.applyConditions, SlipPoison | SlipFreeze);
  // 1.25 times each kind's attack: poison goes by the raw attack.
  EXPECT_EQ(std::tie(param.expectationPoisonDamage, param.expectationFireDamage, param.expectationFreezeDamage,
                     param.expectationThunderDamage),
            std::make_tuple(250.f, 75.f, 37.5f, 20.f));
}

TEST(DropPieces, TheRemainderComesFirstAndABossAddsEmptyOnes) {
  using Values = std::vector<int>;
  EXPECT_EQ(FieldBattleDrops::SplitIntoPieces(30, 100, 10, false), (Values{30}));
  EXPECT_EQ(FieldBattleDrops::SplitIntoPieces(250, 100, 10, false), (Values{50, 100, 100}));
  // Would be 25 pieces of 100; the limit of 3 full ones leaves 2200 for the first.
  EXPECT_EQ(FieldBattleDrops::SplitIntoPieces(2500, 100, 3, false), (Values{2200, 100, 100, 100}));
  // A piece size of 0 yields one piece instead of a division by zero.
  EXPECT_EQ(FieldBattleDrops::SplitIntoPieces(250, 0, 10, false), (Values{250}));
  Values boss(22, 0);
  boss.front() = 100;
  EXPECT_EQ(FieldBattleDrops::SplitIntoPieces(100, 100, 10, true), boss);
}

}  // namespace
}  // namespace field
