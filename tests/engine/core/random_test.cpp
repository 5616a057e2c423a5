/*
 * Checks the seeded global generator: a saved state, the bounds of Range, the seeds given out
 * after a boot, and its independence from cosmetic draws. The generator is shared by all the
 * tests, so they seed, boot or set it before they rely on a draw.
 */
#include "engine/core/random.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/field_values.h"
#include "engine/core/time.h"

namespace engine {
namespace {

TEST(Random, ASavedStateRepeatsItsDraws) {
  Random::Seed(5);
  const std::string saved = ToJsonText(Random::GetState());
  const int first = Random::Range(INT32_MIN, INT32_MAX);
  Random::SetState(FromJsonText<Random::State>(saved));
  EXPECT_EQ(Random::Range(INT32_MIN, INT32_MAX), first);
}

TEST(Random, NeighbouringSeedsCoverTheRangeButNotItsMaximum) {
  std::set<int> drawn;
  // One draw per seed: if neighbouring seeds gave similar first draws, some of the four values
  // would be missing. The upper bound 3 is never drawn.
  for (int seed = 0; seed < 40; ++seed) {
    Random::Seed(seed);
    drawn.insert(Random::Range(-1, 3));
  }
  EXPECT_EQ(drawn, (std::set{-1, 0, 1, 2}));
  // An empty range gives back its lower bound.
  EXPECT_EQ(Random::Range(4, 4), 4);
}

TEST(Random, ARepeatableBootGivesTheSameFreshSeedsForItsSeed) {
  const auto freshSeeds = [](std::int32_t seed, bool repeatable) {
    Random::Boot(seed, repeatable);
    return std::vector{Random::FreshSeed(), Random::FreshSeed(), Random::FreshSeed()};
  };
  const auto seven = freshSeeds(7, true);
  EXPECT_EQ(freshSeeds(7, true), seven);
  EXPECT_NE(freshSeeds(8, true), seven);
  EXPECT_EQ(std::set(seven.begin(), seven.end()).size(), 3);
  // Any other boot takes them from the clock.
  Time::SetWallClock([] { return WallTime(std::chrono::milliseconds(123'456)); });
  EXPECT_EQ(freshSeeds(7, false), std::vector(3, 123'456));
  // The clock is static, so the replacement must not outlive this test.
  Time::SetWallClock(nullptr);
}

TEST(Random, CosmeticDrawsLeaveTheGlobalGeneratorAlone) {
  Random::Boot(3, true);
  const int undisturbed = Random::Range(INT32_MIN, INT32_MAX);
  // Booting again with the same seed leaves the cosmetic draws as the one possible cause of a
  // difference.
  Random::Boot(3, true);
  for (int draw = 0; draw < 100; ++draw) {
    CosmeticRandom::Range(0, 10);
    CosmeticRandom::Range(-1.0f, 1.0f);
    CosmeticRandom::Value();
  }
  EXPECT_EQ(Random::Range(INT32_MIN, INT32_MAX), undisturbed);
}

}  // namespace
}  // namespace engine
