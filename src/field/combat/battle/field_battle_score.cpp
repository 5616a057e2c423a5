/*
 * Turns a battle's time and damage into two scores, each a skip bonus plus a share of a best
 * score. Both calculations do nothing until StartBattle has been called.
 */
#include "field/combat/battle/field_battle_score.h"

#include <cstdint>
#include <limits>

#include "engine/math/scalar.h"

namespace field {
namespace {

int ShareOf(int score, float share) { return static_cast<int>(std::floor(share * static_cast<float>(score))); }

}  // namespace

void FieldBattleScore::Init() {
  isStartingBattle = false;
  timeScore = damagedScore = 0;
  battleTime = 0;
  initialHp = 1;
}

void FieldBattleScore::AddDamage(int damage) {
  constexpr std::int64_t Most = std::numeric_limits<int>::max();
  // The sum is made in 64 bits, so damage past the int range stays at its maximum instead of
  // overflowing.
  damageValue = static_cast<int>(std::min(std::int64_t{damageValue} + damage, Most));
}

void FieldBattleScore::CalculateTimeScore(int bestTimeSec, int worstTimeSec, int bestScore, int skipBonus) {
  if (!isStartingBattle) return;
  // Rounded up, so 30.2 seconds count as 31.
  const int seconds = static_cast<int>(std::ceil(battleTime));
  timeScore = skipBonus;
  if (seconds <= bestTimeSec) {
    timeScore += bestScore;
  } else if (seconds < worstTimeSec) {
    // With a best time of 60, a worst of 120 and a best score of 1000, 90 seconds earn 30 / 60 of
    // it, or 500.
    timeScore +=
        ShareOf(bestScore, static_cast<float>(worstTimeSec - seconds) / static_cast<float>(worstTimeSec - bestTimeSec));
  }
}

void FieldBattleScore::CalculateDamagedScore(int bestScore, int skipBonus) {
  if (!isStartingBattle) return;
  const float kept = initialHp > 0 ? engine::Clamp01((initialHp - static_cast<float>(damageValue)) / initialHp) : 0;
  damagedScore = skipBonus + ShareOf(bestScore, kept);
}

}  // namespace field
