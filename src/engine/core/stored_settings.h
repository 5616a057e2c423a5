#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Small values kept by name in the data folder. Every change is written at once.
class StoredSettings {
 public:
  static bool Has(const std::string& key);
  static std::string GetText(const std::string& key, std::string_view fallback = {});
  static int GetInt(const std::string& key, int fallback = 0);
  static void SetText(const std::string& key, std::string_view value);
  static void SetInt(const std::string& key, int value) { SetText(key, std::to_string(value)); }
};

}  // namespace engine
