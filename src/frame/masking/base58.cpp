/*
 * Converts between bytes and Base58 text by building one large number in the target base and then
 * spelling out its digits. Both directions feed the input from the highest place down through the
 * same multiply-and-add step. The text wrapper checks saved text against the same digit set that
 * decoding uses.
 */
#include "frame/masking/base58.h"

#include <fmt/format.h>

#include <stdexcept>
#include <vector>

#include "engine/core/field_values.h"

namespace frame {
namespace {

constexpr int ByteBase = 256;
constexpr int DigitBase = Base58::Digits.size();

/// A whole number of any size, as digits of one base from the lowest up. Zero has no digits.
class BigNumber {
 public:
  explicit BigNumber(int base) : base(base) {}

  // Makes the number `number * factor + addend`. In base 58, adding byte 97 to an empty number
  // leaves the digits 39 and 1, lowest first, which encode as "2g".
  void MultiplyAdd(int factor, int addend) {
    int carry = addend;
    for (int& digit : digits) {
      carry += digit * factor;
      digit = carry % base;
      carry /= base;
    }
    // The last carry can need several digits. A zero carry adds none, which is why leading zeros
    // vanish.
    for (; carry > 0; carry /= base) digits.push_back(carry % base);
  }

  /// One character per digit, the highest first.
  std::string Spell() const { return {digits.rbegin(), digits.rend()}; }

 private:
  int base;
  std::vector<int> digits;
};

}  // namespace

std::string Base58::Encode(std::string_view bytes) {
  BigNumber number(DigitBase);
  for (const unsigned char byte : bytes) number.MultiplyAdd(ByteBase, byte);
  std::string text = number.Spell();
  // Until here each character holds a digit's value from 0 to 57, not its letter.
  for (char& digit : text) digit = Digits[digit];
  return text;
}

std::string Base58::Decode(std::string_view text) {
  if (text.empty()) return {};
  BigNumber number(ByteBase);
  for (std::size_t position = 0; position < text.size(); ++position) {
    const std::size_t digit = Digits.find(text[position]);
    if (digit == Digits.npos) {
      throw std::invalid_argument(fmt::format("Invalid Base58 character {} at position {}", text[position], position));
    }
    number.MultiplyAdd(DigitBase, static_cast<int>(digit));
  }
  const std::string bytes = number.Spell();
  // Text made only of "1" is the number zero, which has no digits. It gives one zero byte, to
  // differ from empty text.
  return bytes.empty() ? std::string(1, '\0') : bytes;
}

void Base58Text::ReadJson(const JsonReader& json) {
  ReadValue(json, held);
  if (held.find_first_not_of(Base58::Digits) != held.npos) throw JsonError("expected Base58 text");
}

void Base58Text::WriteJson(JsonWriter& writer) const { writer.Text(held); }

}  // namespace frame
