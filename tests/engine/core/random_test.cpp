#include "engine/core/random.h"

#include <gtest/gtest.h>

#include <set>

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
  for (int seed = 0; seed < 40; ++seed) {
    Random::Seed(seed);
    drawn.insert(Random::Range(-1, 3));
  }
  EXPECT_EQ(drawn, (std::set{-1, 0, 1, 2}));
  EXPECT_EQ(Random::Range(4, 4), 4);
}

}  // namespace
}  // namespace engine
