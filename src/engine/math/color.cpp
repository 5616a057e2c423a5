/*
 * Reads colours from JSON, sending text through the hex parser and other forms through the shared
 * float helpers, and writes them as four named numbers.
 */
#include "engine/math/color.h"

#include <charconv>

#include "engine/math/float_members.h"

namespace engine {

std::optional<Color> Color::Parse(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  std::uint32_t packed = 0;
  const char* const end = text.data() + text.size();
  // Parsing stops at the first character that is no hex digit, so "#12x456" ends short and is
  // refused.
  if (std::from_chars(text.data() + 1, end, packed, 16).ptr != end) return std::nullopt;
  // Six digits carry no opacity, so they move up a byte and gain ff: "#102030" becomes 0x102030ff.
  if (text.size() == 7) packed = packed << 8 | 0xff;
  const auto channel = [packed](int shift) { return static_cast<float>(packed >> shift & 0xff) / 255; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
}

void Color::ReadJson(const JsonReader& json) {
  if (!json.IsText()) return ReadFloatMembers(json, {{"r", &r}, {"g", &g}, {"b", &b}, {"a", &a}});
  const auto parsed = Parse(json.Text());
  if (!parsed) throw JsonError("expected #RRGGBB or #RRGGBBAA, found " + json.Text());
  *this = *parsed;
}

void Color::WriteJson(JsonWriter& writer) const { WriteFloatMembers(writer, {{"r", r}, {"g", g}, {"b", b}, {"a", a}}); }

}  // namespace engine
