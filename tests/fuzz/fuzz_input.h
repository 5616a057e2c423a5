#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace fuzz {

/// What libFuzzer hands over: a first byte that picks among the cases of a target, and the bytes of the case.
struct Input {
  Input(const std::uint8_t* data, std::size_t size) : bytes(reinterpret_cast<const char*>(data), size) {}

  /// Takes the first byte as a choice below `count`; 0 once the bytes have run out.
  std::size_t Choose(std::size_t count) {
    if (bytes.empty()) return 0;
    const auto choice = static_cast<unsigned char>(bytes.front()) % count;
    bytes.remove_prefix(1);
    return choice;
  }

  std::string_view bytes;
};

}  // namespace fuzz
