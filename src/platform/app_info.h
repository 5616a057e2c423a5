#pragma once

#include <string_view>

namespace platform {

/// What a phone's package would say of the app.
struct AppInfo {
  /// Such as "1.0.3".
  static std::string_view Version();
  /// Counts the releases.
  static int VersionCode();
  /// Tells builds apart: the same for every build of one version and code.
  static std::string_view BuildGuid();
};

}  // namespace platform
