/*
 * Compares by distance, so the tolerance bounds the whole offset rather than each axis, and a
 * failure prints the actual point.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/math/vector.h"

namespace test {

/// For `EXPECT_TRUE(Near(actual, {1, 2, 3}))`.
inline testing::AssertionResult Near(engine::Vector3 actual, engine::Vector3 expected, float tolerance = 1e-3f) {
  if (Distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "it is (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

}  // namespace test
