/*
 * Keeps two generator states, one for the game and one for cosmetic draws, which share the same
 * drawing functions. SplitMix spreads a seed over the four words of a state, and Next advances a
 * state by one step for each draw. Both states are plain statics without a lock, and the order of
 * draws decides what each caller gets.
 */
#include "engine/core/random.h"

#include <algorithm>

#include "engine/core/time.h"

namespace engine {
namespace {

/// Sets the cosmetic generator's seed apart from the global one's.
constexpr std::uint32_t CosmeticSalt = 0x5eed'c05d;

Random::State state, cosmetic;

struct FreshSeeds {
  bool repeatable = false;
  std::int32_t seed = 0;
  std::uint32_t given = 0;
} fresh;

std::uint64_t SplitMix(std::uint64_t& counter) {
  std::uint64_t mixed = counter += 0x9e3779b97f4a7c15;
  mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
  mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
  return mixed ^ (mixed >> 31);
}

Random::State Seeded(std::int32_t seed) {
  // Goes through the unsigned type so that a negative seed is not sign-extended: -1 becomes
  // 4294967295.
  std::uint64_t counter = static_cast<std::uint32_t>(seed);
  Random::State seeded;
  for (auto* word : {&seeded.s0, &seeded.s1, &seeded.s2, &seeded.s3}) {
    *word = static_cast<std::int32_t>(SplitMix(counter));
  }
  return seeded;
}

std::uint32_t Next(Random::State& from) {
  // The generator would never leave a state of all zeroes.
  if (from == Random::State()) from = Seeded(0);
  auto first = static_cast<std::uint32_t>(from.s0);
  const auto last = static_cast<std::uint32_t>(from.s3);
  first ^= first << 11;
  const std::uint32_t next = last ^ (last >> 19) ^ first ^ (first >> 8);
  from = {from.s1, from.s2, from.s3, static_cast<std::int32_t>(next)};
  return next;
}

int DrawInt(Random::State& from, int min, int max) {
  if (max <= min) return min;
  // Widened before subtracting, since the distance between two ints may not fit in an int.
  const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
  // The high half of the product scales a 32-bit draw to the span. For 10 to 16 the span is 6: a
  // draw of 2147483648 gives 3, so 13, and the largest draw gives 5, so 15.
  return static_cast<int>(min + static_cast<std::int64_t>((Next(from) * span) >> 32));
}

float DrawValue(Random::State& from) {
  constexpr std::uint32_t Steps = (1 << 24) - 1;
  // A float holds 24-bit integers exactly, so the largest draw divides to exactly 1.
  return static_cast<float>(Next(from) & Steps) / Steps;
}

float DrawFloat(Random::State& from, float min, float max) {
  const float share = DrawValue(from);
  // Rounding can carry the blend just past an end, and the ends may come in either order, which
  // clamp itself does not accept.
  return std::clamp(min * (1 - share) + max * share, std::min(min, max), std::max(min, max));
}

}  // namespace

void Random::Boot(std::int32_t seed, bool repeatable) {
  Seed(seed);
  cosmetic = Seeded(static_cast<std::int32_t>(static_cast<std::uint32_t>(seed) ^ CosmeticSalt));
  // Also sets the number of seeds given back to 0, so a repeatable boot with the same seed hands
  // out the same series.
  fresh = {.repeatable = repeatable, .seed = seed};
}

void Random::Seed(std::int32_t seed) { state = Seeded(seed); }
Random::State Random::GetState() { return state; }
void Random::SetState(const State& newState) { state = newState; }

std::int32_t Random::FreshSeed() {
  if (!fresh.repeatable) return Time::TickCount();
  // The boot's seed fills the high 32 bits and the count the low ones, so different pairs start
  // from different counters.
  std::uint64_t counter = (std::uint64_t{static_cast<std::uint32_t>(fresh.seed)} << 32) | fresh.given++;
  return static_cast<std::int32_t>(SplitMix(counter));
}

int Random::Range(int min, int max) { return DrawInt(state, min, max); }
float Random::Range(float min, float max) { return DrawFloat(state, min, max); }
float Random::Value() { return DrawValue(state); }

int CosmeticRandom::Range(int min, int max) { return DrawInt(cosmetic, min, max); }
float CosmeticRandom::Range(float min, float max) { return DrawFloat(cosmetic, min, max); }
float CosmeticRandom::Value() { return DrawValue(cosmetic); }

}  // namespace engine
