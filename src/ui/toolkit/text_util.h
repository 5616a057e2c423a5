/*
 * Builds short strings for rich text labels: fractions, amounts, and both of these in red or blue.
 * The functions take Value, so numbers and texts mix freely in one call. The coloured forms make
 * the plain string first and pass it through RichTextColor, so the colour covers the whole of it.
 */
#pragma once

#include <string>
#include <string_view>

/// The coloured texts, fractions and amounts of the home's screens.
namespace ui::TextUtil {

enum class TextColor { Red, Blue };

/// A text, or an integer written in plain decimal.
struct Value {
  // Not explicit, so that FractionText(3, "10") compiles and gives "3/10".
  Value(int number) : text(std::to_string(number)) {}
  Value(std::string text) : text(std::move(text)) {}
  // The pointer must not be null, as std::string cannot be built from one.
  Value(const char* text) : text(text) {}

  std::string text;
};

inline std::string RichTextColor(const Value& str, TextColor color) {
  switch (color) {
    case TextColor::Red: return "<color=#ff4646>" + str.text + "</color>";
    case TextColor::Blue: return "<color=#00ffff>" + str.text + "</color>";
  }
  // Reached only by a value outside the enum, and the text then stays uncoloured.
  return str.text;
}
inline std::string RichTextRed(const Value& str) { return RichTextColor(str, TextColor::Red); }
inline std::string RichTextBlue(const Value& str) { return RichTextColor(str, TextColor::Blue); }

/// Such as "3/10".
inline std::string FractionText(const Value& val, const Value& baseVal) { return val.text + "/" + baseVal.text; }
inline std::string RichTextFractionRed(const Value& val, const Value& baseVal) {
  return RichTextRed(FractionText(val, baseVal));
}
inline std::string RichTextFractionBlue(const Value& val, const Value& baseVal) {
  return RichTextBlue(FractionText(val, baseVal));
}

/// Such as "x5".
inline std::string AmountText(const Value& val) { return "x" + val.text; }
// The second argument has no effect: 5 with "10" still gives a red "x5".
inline std::string RichTextAmountRed(const Value& val, std::string_view /*baseVal*/ = {}) {
  return RichTextRed(AmountText(val));
}
inline std::string RichTextAmountBlue(const Value& val, std::string_view /*baseVal*/ = {}) {
  return RichTextBlue(AmountText(val));
}

}  // namespace ui::TextUtil
