#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

inline constexpr std::string_view BuiltInPackName = "builtin.pack";

/// A file of compiled assets: the built-in content, or one downloadable bundle.
class Pack {
 public:
  struct Entry {
    std::string_view kind;
    std::string_view address;
    std::string_view bytes;
  };

  static std::string Encode(std::span<const Entry> entries);
  /// Both throw `std::runtime_error` with the reason when the bytes are not one whole pack.
  static std::shared_ptr<const Pack> Decode(std::string bytes);
  static std::shared_ptr<const Pack> Open(const std::filesystem::path& file);

  Pack() = default;
  Pack(const Pack&) = delete;

  /// They point into the pack.
  std::span<const Entry> Entries() const { return entries; }

 private:
  std::string bytes;
  std::vector<Entry> entries;
};

}  // namespace engine
