/*
 * Decodes, steps over and counts UTF-8 characters by byte index, with ReadUtf8 doing the decoding
 * that NextUtf8 and CountUtf8 step by.
 */
#include "engine/text/utf8.h"

#include <bit>

namespace engine {
namespace {

constexpr char32_t Replacement = U'\uFFFD';
constexpr char32_t LastCharacter = 0x10FFFF;

bool IsContinuation(char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

char32_t ReadUtf8(std::string_view text, std::size_t& index) {
  const auto lead = static_cast<unsigned char>(text[index++]);
  // The leading one bits give the length: 0xE3 is 11100011, so three bytes, and the mask 0x7F >> 3
  // keeps its low four bits.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return Replacement;

  char32_t code = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that breaks a sequence is left unread, so the next call starts at it.
    if (index == text.size() || !IsContinuation(text[index])) return Replacement;
    code = code << 6 | (text[index++] & 0x3F);
  }
  return code <= LastCharacter ? code : Replacement;
}

std::size_t PreviousUtf8(std::string_view text, std::size_t index) {
  while (index > 0 && IsContinuation(text[--index])) {
  }
  return index;
}

std::size_t NextUtf8(std::string_view text, std::size_t index) {
  if (index < text.size()) ReadUtf8(text, index);
  return index;
}

int CountUtf8(std::string_view text) {
  int count = 0;
  for (std::size_t index = 0; index < text.size(); index = NextUtf8(text, index)) ++count;
  return count;
}

}  // namespace engine
