#include "engine/core/random.h"

#include <algorithm>

namespace engine {
namespace {

Random::State state;

std::uint64_t SplitMix(std::uint64_t& counter) {
  std::uint64_t mixed = counter += 0x9e3779b97f4a7c15;
  mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
  mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
  return mixed ^ (mixed >> 31);
}

std::uint32_t Next() {
  // The generator would never leave a state of all zeroes.
  if (state == Random::State()) Random::Seed(0);
  auto first = static_cast<std::uint32_t>(state.s0);
  const auto last = static_cast<std::uint32_t>(state.s3);
  first ^= first << 11;
  const std::uint32_t next = last ^ (last >> 19) ^ first ^ (first >> 8);
  state = {state.s1, state.s2, state.s3, static_cast<std::int32_t>(next)};
  return next;
}

}  // namespace

void Random::Seed(std::int32_t seed) {
  std::uint64_t counter = static_cast<std::uint32_t>(seed);
  for (auto* word : {&state.s0, &state.s1, &state.s2, &state.s3}) *word = static_cast<std::int32_t>(SplitMix(counter));
}

Random::State Random::GetState() { return state; }
void Random::SetState(const State& newState) { state = newState; }

int Random::Range(int min, int max) {
  if (max <= min) return min;
  const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>((Next() * span) >> 32));
}

float Random::Range(float min, float max) {
  const float share = Value();
  return std::clamp(min * (1 - share) + max * share, std::min(min, max), std::max(min, max));
}

float Random::Value() {
  constexpr std::uint32_t Steps = (1 << 24) - 1;
  return static_cast<float>(Next() & Steps) / Steps;
}

}  // namespace engine
