#pragma once

#include <cstdint>

#include "engine/core/fields.h"

namespace engine {

/// The one global generator (xorshift128). Its state can be saved and put back. Not for secrets.
class Random {
 public:
  struct State {
    std::int32_t s0 = 0, s1 = 0, s2 = 0, s3 = 0;
    FIELDS(s0, s1, s2, s3)

    bool operator==(const State&) const = default;
  };

  /// Neighbouring seeds give unrelated streams.
  static void Seed(std::int32_t seed);
  static State GetState();
  static void SetState(const State& state);

  /// Excludes `max`; gives `min` when the range is empty.
  static int Range(int min, int max);
  /// Includes both ends.
  static float Range(float min, float max);
  /// 0 to 1, both included.
  static float Value();
};

}  // namespace engine
