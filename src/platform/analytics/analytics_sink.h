#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

namespace platform {

/// Keeps analytics events as JSON lines in the data folder. Nothing leaves the machine.
class AnalyticsSink {
 public:
  using Parameter = std::pair<std::string, std::variant<int, std::string>>;

  /// A file that has reached this size replaces the one older file that is kept.
  static constexpr std::uintmax_t MaxFileBytes = 1 << 20;

  static std::filesystem::path File();
  /// An event that cannot be written is dropped.
  static void CustomEvent(std::string_view name, const std::vector<Parameter>& parameters);
};

}  // namespace platform
