/*
 * Checks the level coefficient over floors and loops, and the field rectangle's edge and crossing
 * tests, on a bare parameter object.
 */
#include <gtest/gtest.h>

#include "field/run/field_floor_parameter.h"

namespace field {

// Index 4 in loop 1 of 10 floors counts as 14, which holds 4 whole spans of 3, so 5 + 4 * 2 = 13.
// Loop 3 gives 34, 11 spans and 27, and loop 9 is held to 3.
TEST(FloorParameter, LevelRisesInStepsUpToTheLastCountedLoop) {
  const struct {
    const char* what;
    int span, value, loop, expected;
  } cases[] = {
      {"floor 14 is four steps up", 3, 2, 1, 13}, {"no span", 0, 2, 1, 5},    {"falling", 3, -1, 1, 1},
      {"the last counted loop", 3, 2, 3, 27},     {"beyond it", 3, 2, 9, 27},
  };
  for (const auto& c : cases) {
    FieldFloorParameter floor;
    floor.SetLevelCoef(5, /*currentFloorIndex=*/4, c.span, c.value, /*floorCount=*/10, c.loop, /*stageLoopCountMax=*/3);
    EXPECT_EQ(floor.LevelCoef(), c.expected) << c.what;
  }
}

TEST(FloorParameter, EdgesAreInsideAndLinesCrossAtTheirStartsHeight) {
  FieldFloorParameter floor;
  floor.SetFieldLimitPosRect({-10, 10, -10, 10});
  EXPECT_FALSE(floor.IsOut({10, 99, -10}));
  EXPECT_TRUE(floor.IsOut({0, 0, 10.01f}));

  const Vector3 start{0, 5, 0}, end{20, 0, 0};
  EXPECT_TRUE(floor.IsCrossRightSide(start, end));
  EXPECT_FALSE(floor.IsCrossLeftSide(start, end) || floor.IsCrossTopSide(start, end) ||
               floor.IsCrossBottomSide(start, end));
  // At x = 10 the line itself is at height 2.5, but the crossing point keeps the start's height of
  // 5.
  EXPECT_LT(Distance(floor.GetRightSideCrossPoint(start, end), {10, 5, 0}), 1e-4f);
}

}  // namespace field
