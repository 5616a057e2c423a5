/*
 * Parses JSON text into `Json` values and builds compact JSON text. Both parsers check the nesting
 * on the raw text before the library sees it, and turn the library's exceptions into `JsonError`.
 * When writing, every value starts in `Raw`, which works out the comma from the last character
 * written; callers therefore place no commas, but must pair the Begin and End calls and write a
 * `Key` before each member's value.
 */
#include "engine/core/json.h"

#include <fmt/format.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

constexpr int MaxDepth = 100;

/// Counts the brackets outside texts and comments.
bool IsNestedTooDeeply(std::string_view text) {
  int depth = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      // A backslash skips the character after it, so an escaped quote does not end the text.
      for (++i; i < text.size() && text[i] != '"'; ++i) i += text[i] == '\\';
    } else if (text.substr(i, 2) == "//") {
      i = std::min(text.find_first_of("\r\n", i), text.size());
    } else if (text.substr(i, 2) == "/*") {
      // Stops on the closing slash, which the outer loop then steps over; an unclosed comment ends
      // the scan.
      i = std::min(text.find("*/", i + 2), text.size()) + 1;
    } else if (c == '[' || c == '{') {
      // 100 open brackets pass, the 101st is refused.
      if (++depth > MaxDepth) return true;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return false;
}

}  // namespace

JsonError::JsonError(const std::string& path, const std::string& problem)
    : std::runtime_error(path + ": " + problem), path(path), problem(problem) {}

JsonError JsonError::Within(std::string_view member) const {
  // Paths grow from the inside out: `Within("2")`, then `Within("items")`, gives `items.2`.
  return JsonError(path.empty() ? std::string(member) : fmt::format("{}.{}", member, path), problem);
}

Json ParseJson(std::string_view text) {
  if (IsNestedTooDeeply(text)) throw JsonError("nested too deeply");
  try {
    return Json::parse(text, nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
  } catch (const Json::exception& error) {
    throw JsonError(error.what());
  }
}

Json ParseJson(std::string_view text, const JsonLimits& limits) {
  if (IsNestedTooDeeply(text)) throw JsonError("nested too deeply");
  std::size_t values = 0;
  const auto count = [&](int, Json::parse_event_t event, Json& parsed) {
    // Ends are not counted because their starts were: {"a":[1]} makes 4, for the object, the key,
    // the array and the 1.
    if (event == Json::parse_event_t::object_end || event == Json::parse_event_t::array_end) return true;
    // Not a `Json::exception`, so it passes the catch below and stops the parse at once.
    if (++values > limits.maxValues) throw JsonError(fmt::format("more than {} values", limits.maxValues));
    const bool isText =
        event == Json::parse_event_t::key || (event == Json::parse_event_t::value && parsed.is_string());
    if (isText && parsed.get_ref<const std::string&>().size() > limits.maxTextBytes)
      throw JsonError(fmt::format("a text longer than {} bytes", limits.maxTextBytes));
    // Answering false would make the library drop the value.
    return true;
  };
  try {
    return Json::parse(text, count, /*allow_exceptions=*/true, /*ignore_comments=*/true);
  } catch (const Json::exception& error) {
    throw JsonError(error.what());
  }
}

void JsonWriter::Key(std::string_view name) {
  Text(name);
  text += ':';
}

void JsonWriter::Integer(std::int64_t value) {
  const fmt::format_int digits(value);
  Raw({digits.data(), digits.size()});
}

void JsonWriter::Float(float value) {
  // Infinity becomes the text "0x7f800000", which `JsonReader::Float` turns back into the float.
  if (!std::isfinite(value)) return Text(fmt::format("0x{:08x}", std::bit_cast<std::uint32_t>(value)));

  // Readers parse a double and round it again, which for a few floats spoils the shortest form.
  const std::string shortest = fmt::format("{}", value);
  double parsed = 0;
  std::from_chars(shortest.data(), shortest.data() + shortest.size(), parsed);
  // If the shortest form does not survive the double rounding, the float's exact value is written
  // as a double, with more digits.
  Double(static_cast<float>(parsed) == value ? parsed : value);
}

void JsonWriter::Double(double value) {
  if (!std::isfinite(value)) return Null();
  const std::string digits = fmt::format("{}", value);
  Raw(digits);
  // Without the point, -0 would read back as the integer 0.
  if (digits.find_first_of(".e") == digits.npos) text += ".0";
}

void JsonWriter::Text(std::string_view value) {
  Open('"');
  for (const char c : value) {
    if (c == '"' || c == '\\') text += '\\';
    // Without the cast, bytes from 0x80 up would be negative where `char` is signed and be escaped
    // as control characters.
    if (static_cast<unsigned char>(c) < ' ') {
      text += fmt::format("\\u{:04x}", c);
    } else {
      text += c;
    }
  }
  text += '"';
}

void JsonWriter::Value(const Json& value) { Raw(value.dump(-1, ' ', false, Json::error_handler_t::replace)); }

void JsonWriter::Raw(std::string_view token) {
  // A text that ends in a bracket or colon cannot mislead this, since its closing quote comes
  // last.
  if (!text.empty() && text.back() != '{' && text.back() != '[' && text.back() != ':') text += ',';
  text += token;
}

}  // namespace engine
