#pragma once

#include <string>
#include <string_view>

namespace frame {

/// The cipher of the save files: AES-128 in CBC mode with PKCS#7 padding, under a key and a vector fixed by the build.
class XryptoDat {
 public:
  static constexpr std::size_t BlockSize = 16;
  static const std::string_view XKey;
  static const std::string_view XIv;

  static std::string Enc(std::string_view bytes);
  /// Throws `std::runtime_error` for a partial block or bad padding.
  static std::string Dec(std::string_view bytes);
};

}  // namespace frame
