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

  /// Seeds the global generator and the cosmetic one, and sets where fresh seeds come from. A repeatable boot takes
  /// them from `seed`, so that a scripted play can be played again; any other from the clock.
  static void Boot(std::int32_t seed, bool repeatable);

  /// Neighbouring seeds give unrelated streams.
  static void Seed(std::int32_t seed);
  static State GetState();
  static void SetState(const State& state);

  /// A seed for a new stream of draws, such as a run's: the wall clock's milliseconds, or in a repeatable boot the
  /// boot's seed mixed with the number of seeds given before.
  static std::int32_t FreshSeed();

  /// Excludes `max`; gives `min` when the range is empty.
  static int Range(int min, int max);
  /// Includes both ends.
  static float Range(float min, float max);
  /// 0 to 1, both included.
  static float Value();
};

/// Draws that only change how things look and sound: where a number flies, how a gauge or the camera shakes, a sound's
/// pitch, the symbols that spin past on a reel. They come from a generator of their own, so that they cannot change
/// what the global one gives the game, however often they are made.
class CosmeticRandom {
 public:
  /// Excludes `max`; gives `min` when the range is empty.
  static int Range(int min, int max);
  /// Includes both ends.
  static float Range(float min, float max);
  /// 0 to 1, both included.
  static float Value();
};

}  // namespace engine
