#pragma once

#include <cstdint>

/// Makes an `enum class` a set of flags. Stands in the enumeration's own namespace.
// NOLINTBEGIN(bugprone-macro-parentheses): Enum names a type, which cannot stand in parentheses
#define FLAG_OPERATORS(Enum)                                                                    \
  constexpr Enum operator|(Enum a, Enum b) {                                                    \
    return static_cast<Enum>(static_cast<std::int64_t>(a) | static_cast<std::int64_t>(b));      \
  }                                                                                             \
  constexpr Enum operator&(Enum a, Enum b) {                                                    \
    return static_cast<Enum>(static_cast<std::int64_t>(a) & static_cast<std::int64_t>(b));      \
  }                                                                                             \
  constexpr Enum operator~(Enum a) { return static_cast<Enum>(~static_cast<std::int64_t>(a)); } \
  constexpr Enum& operator|=(Enum& a, Enum b) { return a = a | b; }                             \
  constexpr Enum& operator&=(Enum& a, Enum b) { return a = a & b; }                             \
  constexpr bool HasFlag(Enum set, Enum flags) { return (set & flags) == flags; }
// NOLINTEND(bugprone-macro-parentheses)
