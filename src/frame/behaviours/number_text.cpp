/*
 * Turns an integer and an optional unit into characters in one buffer shared by all calls, then
 * hands a view of them to the text, so that no string is built per call. The digits are written
 * first and the unit follows directly behind them. Each call overwrites what the last one left in
 * the buffer.
 */
#include "frame/behaviours/number_text.h"

#include <charconv>

#include "engine/core/per_boot.h"
#include "engine/ui/text.h"
#include "frame/core/debug_log.h"

namespace frame {
namespace {

struct Buffer {
  // The longest `int`, "-2147483648", takes 11 characters, which leaves 9 for a unit of at most 4
  // bytes. Round brackets matter: `{20}` would make a single character.
  std::vector<char> chars = std::vector<char>(20);
};

PerBoot<Buffer> buffer;

// Counts the UTF-8 continuation bytes (10xxxxxx) behind the first byte, so a character is not cut
// in half. Empty text gives an empty view.
std::string_view FirstCharacter(std::string_view text) {
  constexpr std::size_t LongestCharacter = 4;
  std::size_t length = 1;
  while (length < std::min(text.size(), LongestCharacter) && (text[length] & 0xc0) == 0x80) ++length;
  return text.substr(0, length);
}

}  // namespace

// Division rounds toward zero, so negative values need no negation, which would overflow for the
// lowest `int`: -120 goes to -12, -1, 0 and gives 3. Zero has one digit.
int NumberToCharArrayExtensions::GetDigitsSize(int value) {
  int digits = 1;
  while ((value /= 10) != 0) ++digits;
  return digits;
}

int NumberToCharArrayExtensions::ToCharsNonAlloc(int value, std::span<char> output, int start) {
  const int length = GetDigitsSize(value) + (value < 0 ? 1 : 0);
  if (start < 0 || start + length > std::ssize(output)) throw std::out_of_range("the number does not fit its buffer");
  std::to_chars(&output[start], &output[start] + length, value);
  return length;
}

void TMPNonAllocUtil::SetCharNonAlloc(Text& text, int number, std::string_view unit) {
  std::vector<char>& chars = buffer->chars;
  const auto digits = static_cast<std::size_t>(NumberToCharArrayExtensions::ToCharsNonAlloc(number, chars));
  const std::size_t unitBytes = FirstCharacter(unit).copy(&chars[digits], chars.size() - digits);
  text.SetText({chars.data(), digits + unitBytes});
}

// Only ever grows the buffer.
void TMPNonAllocUtil::Expand(int size) {
  if (std::ssize(buffer->chars) >= size) return;
  buffer->chars.resize(size);
  DebugLog::LogFormat("Expand chars container => {0}", size);
}

}  // namespace frame
