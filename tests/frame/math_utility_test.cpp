/*
 * Checks segment crossings in space and the points where a segment meets a circle, with shapes
 * simple enough to solve by hand.
 */
#include "frame/utility/math_utility.h"

#include <gtest/gtest.h>

namespace frame {
namespace {

TEST(MathUtility, SegmentsCrossOnlyThroughEachOther) {
  EXPECT_EQ(MathUtility::TryGetCrossPoint({0, 0, 0}, {4, 0, 0}, {1, 0, -1}, {1, 0, 1}), (Vector3{1, 0, 0}));
  // The second segment starts on the first without passing through it, which is no crossing.
  EXPECT_FALSE(MathUtility::IsCross({0, 0, 0}, {4, 0, 0}, {1, 0, 0}, {1, 0, 1}));
}

// The order of the points matters to the comparison. For "at its start" the line meets the circle
// at x = -5 and -1, but only -1 lies within the segment.
TEST(MathUtility, FindsWhereASegmentMeetsACircle) {
  const struct {
    const char* where;
    Vector2 center;
    float radius;
    std::vector<Vector2> points;
  } cases[] = {
      {"through", {0, 0}, 1, {{1, 0}, {-1, 0}}}, {"touching", {0, 0.5f}, 0.5f, {{0, 0}}},
      {"at its start", {-3, 0}, 2, {{-1, 0}}},   {"at its end", {3, 0}, 2, {{1, 0}}},
      {"only its line", {5, 0}, 1, {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MathUtility::TryGetCrossPointsOfLineToCircle({-2, 0}, {2, 0}, c.center, c.radius), c.points) << c.where;
  }
}

}  // namespace
}  // namespace frame
