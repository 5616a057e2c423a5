#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

/// The names of one enumeration's values.
class EnumTable {
 public:
  struct Entry {
    std::string name;
    std::int64_t value;
  };

  /// Pairs comma-separated names with values; an entry that is not a name (a cast, say) is left out.
  EnumTable(std::string_view names, std::span<const std::int64_t> values);

  /// Empty for a value without a name.
  std::string_view NameOf(std::int64_t value) const;
  std::optional<std::int64_t> ValueOf(std::string_view name) const;
  const std::vector<Entry>& Entries() const { return entries; }

 private:
  std::vector<Entry> entries;
};

namespace detail {

constexpr int LowestScannedValue = -1;
constexpr int ScannedValueCount = 130;

template <auto... Values>
const char* Spell() {
  return __PRETTY_FUNCTION__;
}

/// The list inside the angle brackets of a `Spell` text.
std::string_view SpelledValues(std::string_view spelled);

template <class... Enums>
EnumTable MakeEnumTable(std::string_view names, Enums... values) {
  const std::int64_t numbers[] = {static_cast<std::int64_t>(values)...};
  return EnumTable(names, numbers);
}

template <class Enum, int... Offsets>
EnumTable ScanEnum(std::integer_sequence<int, Offsets...>) {
  const std::int64_t numbers[] = {(Offsets + LowestScannedValue)...};
  return EnumTable(SpelledValues(Spell<static_cast<Enum>(Offsets + LowestScannedValue)...>()), numbers);
}

}  // namespace detail

/// The compiler spells the values -1 to 128 of any `enum class`. One with others lists them with `ENUM_NAMES`.
template <class Enum>
  requires std::is_enum_v<Enum>
const EnumTable& EnumTableOf(Enum) {
  static const EnumTable table = detail::ScanEnum<Enum>(std::make_integer_sequence<int, detail::ScannedValueCount>());
  return table;
}

/// Stands in the enumeration's own namespace.
#define ENUM_NAMES(Enum, ...)                                                                            \
  inline const ::engine::EnumTable& EnumTableOf(Enum) {                                                  \
    using enum Enum;                                                                                     \
    static const ::engine::EnumTable table = ::engine::detail::MakeEnumTable(#__VA_ARGS__, __VA_ARGS__); \
    return table;                                                                                        \
  }

template <class Enum>
  requires std::is_enum_v<Enum>
std::string_view NameOf(Enum value) {
  return EnumTableOf(value).NameOf(static_cast<std::int64_t>(value));
}

template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
  const auto value = EnumTableOf(Enum{}).ValueOf(name);
  return value ? std::optional(static_cast<Enum>(*value)) : std::nullopt;
}

/// Every named value, lowest first (or as `ENUM_NAMES` lists them).
template <class Enum>
std::vector<Enum> AllValuesOf() {
  std::vector<Enum> values;
  for (const auto& entry : EnumTableOf(Enum{}).Entries()) values.push_back(static_cast<Enum>(entry.value));
  return values;
}

}  // namespace engine
