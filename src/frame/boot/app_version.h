#pragma once

#include <string>
#include <string_view>

namespace frame {

class AppVersion {
 public:
  /// A player who agreed to other versions is asked again.
  static constexpr std::string_view CURRENT_TERMS_OF_SERVICE_VERSION = "1";
  static constexpr std::string_view CURRENT_PRIVACY_POLICY_VERSION = "1";

  /// The version and its code, as in "1.0.3(27)".
  static std::string GetAppVersion();
};

}  // namespace frame
