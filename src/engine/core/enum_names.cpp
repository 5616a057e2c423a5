/*
 * Pairs the spelled names of an enumeration with their numbers and looks them up either way,
 * giving the first match when entries share a name or a number.
 */
#include "engine/core/enum_names.h"

#include <algorithm>

#include "engine/core/strings.h"

namespace engine {

EnumTable::EnumTable(std::string_view names, std::span<const std::int64_t> values) {
  const auto spellings = Split(names, ',');
  // An entry left out still uses up its number, so the names after it stay in step.
  for (std::size_t i = 0; i < spellings.size() && i < values.size(); ++i) {
    std::string_view name = Trim(spellings[i]);
    if (const auto scope = name.rfind(':'); scope != name.npos) name.remove_prefix(scope + 1);
    // By now `engine::Color::Red` is `Red`, while a cast such as `(engine::Color)7` is `Color)7`
    // and falls out by its bracket.
    const bool isName = !name.empty() && name.find_first_of("()-") == name.npos && (name[0] < '0' || name[0] > '9');
    if (isName) entries.push_back({std::string(name), values[i]});
  }
}

std::string_view EnumTable::NameOf(std::int64_t value) const {
  const auto found = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.value == value; });
  return found == entries.end() ? std::string_view() : found->name;
}

std::optional<std::int64_t> EnumTable::ValueOf(std::string_view name) const {
  const auto found = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.name == name; });
  return found == entries.end() ? std::nullopt : std::optional(found->value);
}

std::string_view detail::SpelledValues(std::string_view spelled) {
  // The list runs to the last `>`, so that brackets within it do not cut it short.
  const auto begin = spelled.find('<') + 1;
  return spelled.substr(begin, spelled.rfind('>') - begin);
}

}  // namespace engine
