/*
 * Reads JSON arguments as text, so that the argument readers need not care whether a client sent a
 * number or a string.
 */
#include "backend/contract/argument_text.h"

#include <nlohmann/json.hpp>

namespace backend {

std::string TextOf(const engine::Json& value) {
  if (value.is_null()) return {};
  // `dump` would put quotes round a string, so strings are taken directly: "5" and 5 both give the
  // text 5.
  return value.is_string() ? value.get<std::string>() : value.dump();
}

const engine::Json* FindMember(const engine::Json& arg, std::string_view name) {
  const auto found = arg.find(name);
  return found == arg.end() || found->is_null() ? nullptr : &*found;
}

std::optional<std::vector<std::string>> ElementTexts(const engine::Json* value) {
  if (!value || !value->is_array()) return std::nullopt;
  std::vector<std::string> texts;
  // A null element becomes an empty text and is not skipped, so the positions and the count match
  // the array.
  for (const engine::Json& element : *value) texts.push_back(TextOf(element));
  return texts;
}

}  // namespace backend
