#pragma once

#include <string>
#include <string_view>

#include "frame/vocabulary.h"

namespace frame {

/// Bytes as one big-endian number in base 58. Leading zero bytes are lost. Quadratic, so only for short texts.
class Base58 {
 public:
  static constexpr std::string_view Digits = "123456789ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz";

  static std::string Encode(std::string_view bytes);
  /// Throws `std::invalid_argument` for a character that is no digit.
  static std::string Decode(std::string_view text);
};

/// A text that is held and saved in Base58.
class Base58Text {
 public:
  Base58Text() = default;
  explicit Base58Text(std::string_view text) : held(Base58::Encode(text)) {}

  Base58Text& operator=(std::string_view text) { return *this = Base58Text(text); }
  std::string Get() const { return Base58::Decode(held); }
  bool operator==(const Base58Text&) const = default;

  /// Refuses what `Get` could not decode.
  void ReadJson(const JsonReader& json);
  void WriteJson(JsonWriter& writer) const;

 private:
  std::string held;
};

}  // namespace frame
