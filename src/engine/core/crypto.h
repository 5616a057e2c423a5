#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// Bytes travel as strings. All of these may be called from any thread.

/// The SHA-256 of the bytes, as 64 hexadecimal digits.
std::string Sha256Hex(std::string_view bytes);

/// The same over bytes that come piece by piece.
class Sha256Stream {
 public:
  Sha256Stream();
  Sha256Stream(const Sha256Stream&) = delete;
  ~Sha256Stream();

  void Add(std::string_view bytes);
  /// Of all the bytes added so far.
  std::string Hex() const;

 private:
  struct State;
  std::unique_ptr<State> state;
};

std::string ToHex(std::string_view bytes);
std::string SecureRandomBytes(std::size_t count);
/// A random identifier in the form 8-4-4-4-12.
std::string NewGuid();

/// For scripted plays alone: from now on, for the whole process, the random functions here draw from a generator
/// seeded with `seed`, so that ids, tickets, codes and the back end's draws come out the same each time. Never for a
/// player, nor for a back end that players reach.
void UseSeededRandomForPlays(std::uint64_t seed);

/// The secure generator in the form that the standard distributions take.
struct SecureRandomBits {
  using result_type = std::uint64_t;

  static constexpr result_type min() { return 0; }
  static constexpr result_type max() { return ~result_type(); }
  result_type operator()() const;
};

}  // namespace engine
