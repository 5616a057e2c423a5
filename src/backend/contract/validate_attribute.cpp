/*
 * Checks the members of a JSON argument against their rule lists, working on each value as text.
 * Rules are taken in order and the first broken one throws, so later members are then not looked
 * at.
 */
#include "backend/contract/validate_attribute.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <regex>

#include "backend/contract/argument_text.h"
#include "backend/contract/server_error.h"
#include "engine/core/strings.h"

namespace backend {
namespace {

void Require(bool holds, const MemberRules& member, std::string_view rule) {
  if (!holds) throw ErrorFunctionArgumentValidate(fmt::format("{} {} Error", member.name, rule));
}

// The whole text must be a number: "1.5x" stops before the end and gives none, as does a value too
// large for a double.
std::optional<double> ParseDouble(std::string_view text) {
  double value = 0;
  const auto parsed = std::from_chars(text.begin(), text.end(), value);
  return parsed.ec == std::errc() && parsed.ptr == text.end() ? std::optional(value) : std::nullopt;
}

// A missing number fails, and so does a NaN, because its comparisons are false.
bool IsWithin(const auto& number, const auto& range) { return number && *number >= range.min && *number <= range.max; }

void ValidateElement(const MemberRules& member, const std::string& text) {
  if (member.isInt) Require(IsWithin(engine::ParseInt(text), *member.isInt), member, "IsInt");
  if (member.isDouble) Require(IsWithin(ParseDouble(engine::Trim(text)), *member.isDouble), member, "IsDouble");
  if (member.isString) {
    Require(member.isString->FitsLength(text), member, "IsString Length");
    Require(member.isString->FitsPattern(text), member, "IsString Regex");
  }
  if (member.isNumberString) {
    Require(!text.empty() && text.find_first_not_of("0123456789") == text.npos, member, "IsNumberString");
  }
}

}  // namespace

IsString::IsString(int minLength, int maxLength, const char* regexStr) : minLength(minLength), maxLength(maxLength) {
  // Without a pattern `matches` stays empty, which `FitsPattern` takes as a fit.
  if (!regexStr) return;
  // The pattern is compiled once, here. `regex_search` accepts a match anywhere, so a pattern for
  // the whole text needs its own anchors.
  matches = [pattern = std::regex(regexStr)](const std::string& text) { return std::regex_search(text, pattern); };
}

bool IsString::FitsLength(std::string_view text) const {
  // Counts code points by leaving out UTF-8 continuation bytes.
  const auto characters = std::ranges::count_if(text, [](unsigned char byte) { return (byte & 0xC0) != 0x80; });
  // Only four-byte characters start at 0xF0 or above, and they take two UTF-16 units. "aあ😀" has 3
  // characters and 1 pair, so its length is 4.
  const auto surrogatePairs = std::ranges::count_if(text, [](unsigned char byte) { return byte >= 0xF0; });
  const auto length = characters + surrogatePairs;
  return length >= minLength && length <= maxLength;
}

void ValidateAttribute::Validate(RuleList rules, const engine::Json& arg) {
  for (const MemberRules& member : rules) {
    const engine::Json* const value = FindMember(arg, member.name);
    Require(value || !member.isDefined, member, "IsDefined");
    if (!member.isList) {
      // An absent member that is not `IsDefined` is still checked, as empty text: `IsNumberString`
      // refuses it, `IsString` with a minimum of 0 accepts its length.
      ValidateElement(member, value ? TextOf(*value) : "");
      continue;
    }
    const auto elements = ElementTexts(value);
    Require(elements && std::ssize(*elements) >= member.isList->min, member, "IsList");
    // An empty list that `min` allows passes without any element rule being run.
    for (const std::string& element : *elements) ValidateElement(member, element);
  }
}

}  // namespace backend
