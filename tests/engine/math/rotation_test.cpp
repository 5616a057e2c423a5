/*
 * Pins down the conventions for rotations and directions, and what comes back for zero, opposite
 * or out-of-range input.
 */
#include "engine/math/quaternion.h"
#include "support/near.h"

namespace engine {
namespace {

using test::Near;

TEST(Rotation, IsLeftHandedAndAppliesZThenXThenY) {
  EXPECT_TRUE(Near(Quaternion::Euler(0, 90, 0) * Vector3::Forward, Vector3::Right));
  // The turn about X tilts forward to (0, -0.866, 0.5), then the one about Y swings it to the
  // right. The other order would end at plain right.
  EXPECT_TRUE(Near(Quaternion::Euler(60, 90, 0) * Vector3::Forward, {0.5f, -0.866f, 0}));
  EXPECT_TRUE(Near(Quaternion::Euler(20, 250, 40).EulerAngles(), {20, 250, 40}));
  EXPECT_TRUE(Near(Quaternion::LookRotation({-2, 0, 0}).EulerAngles(), {0, 270, 0}));
}

TEST(Rotation, DegenerateInputIsHarmless) {
  EXPECT_EQ(Quaternion::LookRotation(Vector3::Zero), Quaternion::Identity);
  EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::Down) * Vector3::Forward, Vector3::Down));
  EXPECT_TRUE(Near(Slerp(Vector3::Forward, Vector3::Back, 0.5f), Vector3::Right));
  // The amount is held to 1, so 7 does not overshoot.
  EXPECT_TRUE(Near(Slerp(Vector3::Forward, Vector3::Right, 7), Vector3::Right));
}

}  // namespace
}  // namespace engine
