#include "engine/render/mesh.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(PackedColor, RoundsEachShareToTheNearestByte) {
  for (int byte = 0; byte <= 255; ++byte) {
    const float share = static_cast<float>(byte) / 255;
    EXPECT_EQ(PackedColor({share, 0, 0, 0}).channels[0], byte);
  }
  // Times 255 this is the float just under a half, which adding a half before cutting off would carry up to 1.
  constexpr float justUnderHalfAStep = 0.0019607842f;
  ASSERT_LT(justUnderHalfAStep * 255, 0.5f);
  const struct {
    float share;
    int byte;
  } cases[] = {{justUnderHalfAStep, 0}, {0.5f / 255, 1}, {0.5f, 128}, {-1, 0}, {2, 255}};
  for (const auto& c : cases) EXPECT_EQ(PackedColor({c.share, 0, 0, 0}).channels[0], c.byte) << c.share;
}

}  // namespace
}  // namespace engine
