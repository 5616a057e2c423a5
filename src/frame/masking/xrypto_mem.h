#pragma once

#include <bit>
#include <concepts>
#include <cstdint>
#include <span>

namespace frame {

/// Hides numbers from memory editors by an exclusive or with a constant of the build. Masking twice gives the value.
class XryptoMem {
 public:
  static const std::int64_t Seed;

  template <std::integral T>
  static T Mask(T value) {
    return static_cast<T>(value ^ static_cast<T>(Seed));
  }
  static float Mask(float value) { return std::bit_cast<float>(Mask(std::bit_cast<std::uint32_t>(value))); }
  static double Mask(double value) { return std::bit_cast<double>(Mask(std::bit_cast<std::uint64_t>(value))); }

  /// Masks in place with a repeating key.
  static std::span<std::uint8_t> Mask(std::span<std::uint8_t> bytes, std::span<const std::uint8_t> key) {
    for (std::size_t i = 0; i < bytes.size() && !key.empty(); ++i) bytes[i] ^= key[i % key.size()];
    return bytes;
  }
};

}  // namespace frame
