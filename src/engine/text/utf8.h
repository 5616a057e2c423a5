#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

/// Reads the character at `index` and moves past it. A malformed byte reads as U+FFFD.
char32_t ReadUtf8(std::string_view text, std::size_t& index);
/// Where the character before, or after, the one at `index` starts; both stop at the text's ends.
std::size_t PreviousUtf8(std::string_view text, std::size_t index);
std::size_t NextUtf8(std::string_view text, std::size_t index);
int CountUtf8(std::string_view text);

}  // namespace engine
