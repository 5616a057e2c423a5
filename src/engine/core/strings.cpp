/*
 * Cuts, changes and parses text byte by byte, without regard to locale. Split and Trim return
 * views, so the caller's text must outlive them, while ToLower and ReplaceAll build new strings.
 */
#include "engine/core/strings.h"

#include <charconv>
#include <utility>

namespace engine {

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (auto end = text.find(separator); end != text.npos; end = text.find(separator)) {
    pieces.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  // The rest after the last separator is always a piece, so "a,,b" gives three and an empty text
  // gives one.
  pieces.push_back(text);
  return pieces;
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view Blanks = " \t\n\v\f\r";
  const auto begin = text.find_first_not_of(Blanks);
  if (begin == text.npos) return {};
  return text.substr(begin, text.find_last_not_of(Blanks) - begin + 1);
}

std::string ToLower(std::string_view text) {
  std::string lowered(text);
  for (char& c : lowered) {
    if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
  }
  return lowered;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty pattern would match at 0 forever. The search goes on behind each match and never
  // looks at inserted text: "a" to "aa" turns "aba" into "aabaa".
  for (auto at = text.find(from); at != text.npos && !from.empty(); at = text.find(from)) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

std::optional<int> ParseInt(std::string_view text) {
  const auto value = ParseInt64(text);
  // 3000000000 parses as 64 bits but gives none here.
  return value && std::in_range<int>(*value) ? std::optional(static_cast<int>(*value)) : std::nullopt;
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
  text = Trim(text);
  // from_chars takes a minus but no plus, so one plus is dropped here; "+-5" keeps its plus and is
  // refused.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  std::int64_t value = 0;
  const char* const end = text.data() + text.size();
  const auto parsed = std::from_chars(text.data(), end, value);
  // The end check refuses "12x", where parsing stops at the x.
  return parsed.ec == std::errc() && parsed.ptr == end ? std::optional(value) : std::nullopt;
}

}  // namespace engine
