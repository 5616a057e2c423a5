/*
 * Swaps its own state into the engine's global generator for each draw and then restores the
 * global one, so draws here and draws elsewhere do not shift one another.
 */
#include "data/save/run/random_stream.h"

#include "engine/core/field_values.h"

namespace data {

RandomStream::RandomStream(std::int32_t seed) {
  const Random::State global = Random::GetState();
  Random::Seed(seed);
  state = Random::GetState();
  Random::SetState(global);
}

void RandomStream::ReadJson(const JsonReader& json) { ReadValue(json, state); }

void RandomStream::WriteJson(JsonWriter& writer) const { WriteValue(writer, state); }

int RandomStream::Range(int min, int max) {
  const Random::State global = Random::GetState();
  Random::SetState(state);
  const int drawn = Random::Range(min, max);
  state = Random::GetState();
  Random::SetState(global);
  return drawn;
}

// With weights {2, 3}, roll 2 leaves -1 at index 1, while roll 3 leaves 0 there and -2 at index 0.
std::optional<std::size_t> WeightedIndex(const std::vector<int>& weights, int roll) {
  for (std::size_t i = weights.size(); i-- > 0;) {
    roll -= weights[i];
    if (roll < 0) return i;
  }
  return std::nullopt;
}

}  // namespace data
