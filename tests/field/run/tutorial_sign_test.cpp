#include <gtest/gtest.h>

#include "field/run/field_tutorial_sign.h"

namespace field {

TEST(TutorialSign, GivesWayToAGateSignWithinItsClearance) {
  using enum FieldTutorialSign::GateDistance;
  constexpr float Clearance = 40;
  const Rect board{100, 1000, 600, 110};
  // Signs as wide as a gate's, rising from below the board: `gap` is what lies between its top and the board.
  const struct {
    float gap;
    FieldTutorialSign::GateDistance expected;
  } cases[] = {
      {Clearance + 1, Clear}, {Clearance, Clear}, {Clearance - 1, Near}, {1, Near}, {0, Near}, {-1, Under},
      {-60, Under},
  };
  for (const auto& c : cases) {
    const Rect sign{300, board.y - c.gap - 30, 120, 30};
    EXPECT_EQ(FieldTutorialSign::DistanceOf(board, sign, Clearance), c.expected) << "a gap of " << c.gap;
  }
  EXPECT_EQ(FieldTutorialSign::DistanceOf(board, Rect{board.Max().x + Clearance - 1, 1030, 120, 30}, Clearance), Near)
      << "beside the board";
  EXPECT_EQ(FieldTutorialSign::DistanceOf(board, Rect{board.Max().x + Clearance, 1030, 120, 30}, Clearance), Clear)
      << "beside the board";
}

}  // namespace field
