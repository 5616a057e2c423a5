#pragma once

#include <string>
#include <string_view>

namespace frame {

/// The version of the downloadable content, as the back end named it at login. A soft restart keeps it.
class MasterVersion {
 public:
  static void SetMasterVersion(std::string_view version);
  /// Empty when there is none.
  static std::string GetMasterVersion();
  static bool IsSetMasterVersion();
  static void Reset() { SetMasterVersion({}); }
};

}  // namespace frame
