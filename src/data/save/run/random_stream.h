#pragma once

#include "engine/core/random.h"
#include "frame/vocabulary.h"

namespace data {

/// A sequence of random numbers that can be saved. It borrows the engine's generator and leaves it as it found it.
class RandomStream {
 public:
  RandomStream() = default;
  explicit RandomStream(std::int32_t seed);

  /// Excludes `max`; gives `min` when the range is empty.
  int Range(int min, int max);
  /// One of the entries; 0, without a draw, when there are none.
  int Pick(const std::vector<int>& entries) {
    return entries.empty() ? 0 : entries[Range(0, static_cast<int>(entries.size()))];
  }

  void ReadJson(const JsonReader& json);
  void WriteJson(JsonWriter& writer) const;

 private:
  Random::State state;
};

/// The entry that a roll below the sum of the weights falls on, counting from the last. None when all weigh nothing.
std::optional<std::size_t> WeightedIndex(const std::vector<int>& weights, int roll);

}  // namespace data
