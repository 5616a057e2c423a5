/*
 * Inflicts conditions on a lone hero through ordinary hits and follows them over time. The tests
 * cover how long conditions last, when damage ticks fall due, how cooldowns block a new infliction
 * and how revival resets all of it. Damage from a slip condition is not applied by the update
 * alone: a test asks CanApplyDamage and then delivers the hit itself.
 */
#include "arena_test.h"

#include <map>

namespace field {
namespace {

using Condition = FieldCharacterStatusCondition;

class StatusConditions : public ArenaTest {
 protected:
  void Inflict(Condition conditions, float poisonDamage = 7) {
    FieldCharacterHitParameter hit(1, false, 0, Vector3::Forward);
    // The four damages differ, so a mix-up between conditions would show; the last one belongs to
    // thunder.
    hit.SetConditionInfo(conditions, poisonDamage, 8, 9, 10);
    hero.Hit(hit, std::nullopt);
  }

  const FieldCharacterStatusConditionInfo* Info(Condition flag) { return hero.TryGetAffectStatusConditionInfo(flag); }

  FieldPlayerController& hero = AddHero({});
};

TEST_F(StatusConditions, AreNotRefreshedAndCoolDownAfterwards) {
  Inflict(Condition::SlipPoison);
  Play(5);
  Inflict(Condition::SlipPoison | Condition::SlipThunder, 99);
  // The second hit carries 99, but a running poison keeps its 7, while thunder starts anew from
  // the same hit.
  EXPECT_EQ(Info(Condition::SlipPoison)->GetExpectationDamage(), 7);
  EXPECT_EQ(Info(Condition::SlipThunder)->GetExpectationDamage(), 10);

  Play(1.1f);
  Inflict(Condition::SlipPoison);
  // At 6.1 seconds the poison has run out but its cooldown still blocks it; 2 seconds later it
  // takes hold again.
  EXPECT_FALSE(Info(Condition::SlipPoison));
  Play(2);
  Inflict(Condition::SlipPoison);
  EXPECT_TRUE(Info(Condition::SlipPoison));
}

TEST_F(StatusConditions, TickAfterEachSpanButNotAtTheirEnd) {
  game->statusConditionDuration = 3000;
  Inflict(Condition::SlipFire);
  while (hero.HasStatusCondition()) {
    // A step of 0.125 is exact in binary, so the elapsed time gathers no rounding error.
    hero.OnUpdate(0.125f, {});
    // Looked up again after every update, because the condition may have ended in it and the
    // result is then null.
    const auto* fire = Info(Condition::SlipFire);
    if (fire && fire->CanApplyDamage()) hero.HitByStatusCondition(10, Condition::SlipFire, std::nullopt);
  }
  // The hit that inflicts the fire costs 1 and five ticks cost 50, which leaves 49. A tick at the
  // very end would leave 39.
  EXPECT_EQ(hero.ControlCharacterData()->GetHp(), 100 - 1 - 5 * 10);
}

TEST_F(StatusConditions, EachSlipFirstTicksOnceItsOwnSpanHasPassed) {
  game->slipDamagePoisonSpan = 250;
  game->slipDamageFireSpan = 500;
  game->slipDamageFreezeSpan = 750;
  game->slipDamageThunderSpan = 1000;
  Inflict(Condition::SlipPoison | Condition::SlipFire | Condition::SlipFreeze | Condition::SlipThunder);
  const std::pair<Condition, float> spans[] = {{Condition::SlipPoison, 0.25f},
                                               {Condition::SlipFire, 0.5f},
                                               {Condition::SlipFreeze, 0.75f},
                                               {Condition::SlipThunder, 1}};
  std::map<Condition, float> firstTick;
  for (float time = 0.125f; time <= 1.5f; time += 0.125f) {
    hero.OnUpdate(0.125f, {});
    for (const auto& [flag, span] : spans) {
      // try_emplace ignores later ticks, so the map keeps the first time for each condition.
      if (Info(flag)->CanApplyDamage()) firstTick.try_emplace(flag, time);
    }
  }
  // A condition that never ticked reads as 0 here, which matches no span and so fails.
  for (const auto& [flag, span] : spans) EXPECT_EQ(firstTick[flag], span) << static_cast<int>(flag);
}

TEST_F(StatusConditions, SlowHalvesThePaceUntilItWearsOff) {
  // MoveInput moves the hero at once, so the distance of one call divided by the frame time is the
  // speed.
  const auto stride = [this] {
    const Vector3 from = At(hero);
    hero.MoveInput({1, 0, 0}, 1);
    return Distance(from, At(hero)) / FrameSeconds;
  };
  Inflict(Condition::Slow);
  Play(5.9f);
  EXPECT_NEAR(stride(), 2, 0.01f);
  Play(0.2f);
  EXPECT_NEAR(stride(), 4, 0.01f);
}

TEST_F(StatusConditions, StunBreaksOffAnAttackForItsOwnDuration) {
  AddEnemy({0, 0, 3});
  Play(0.1f);
  ASSERT_TRUE(hero.IsDamageAssessmentByAction());
  Inflict(Condition::Stun);
  Play(0.9f);
  // All three must be false: no attack under way, no target and no control.
  EXPECT_FALSE(hero.IsDamageAssessmentByAction() || hero.TargetCharacter() || hero.CanControl());
  Play(0.2f);
  EXPECT_TRUE(hero.IsDamageAssessmentByAction());

  Play(3);
  Inflict(Condition::Stun);
  EXPECT_TRUE(hero.CanControl()) << "a stun cools down for longer than the others";
}

TEST_F(StatusConditions, RevivalClearsThemWithTheirCooldowns) {
  Inflict(Condition::Stun | Condition::Slow);
  // By now the stun has ended and is cooling down while the slow still runs, so the revival has to
  // clear both kinds of state.
  Play(1.5f);
  hero.Resurrect(1, std::nullopt);
  EXPECT_FALSE(hero.HasStatusCondition());
  EXPECT_TRUE(hero.IsInvincible());
  Inflict(Condition::Stun);
  EXPECT_TRUE(hero.IsFreeze());
}

}  // namespace
}  // namespace field
