#pragma once

#include <span>
#include <string_view>

#include "frame/vocabulary.h"

namespace engine {
class Text;
}

namespace frame {

namespace NumberToCharArrayExtensions {

/// Without the sign.
int GetDigitsSize(int value);
/// Writes the decimal text from `start` on, and returns its length. Throws when it does not fit.
int ToCharsNonAlloc(int value, std::span<char> output, int start = 0);

}  // namespace NumberToCharArrayExtensions

/// Shows numbers that change every frame without making strings.
class TMPNonAllocUtil {
 public:
  /// Only the first character of `unit` is shown.
  static void SetCharNonAlloc(Text& text, int number, std::string_view unit = {});
  static void Expand(int size);
};

}  // namespace frame
