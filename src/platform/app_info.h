#pragma once

#include <string_view>

namespace platform {

/// What a phone's package would say of the app.
struct AppInfo {
  /// Such as "1.0.3".
  static std::string_view Version();
  /// Counts the releases.
  static int VersionCode();
};

}  // namespace platform
