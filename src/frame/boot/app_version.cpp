/*
 * Joins the application's version and the Android version code into one text.
 */
#include "frame/boot/app_version.h"

#include <fmt/format.h>

#include "backend/bridges/version_code.h"

namespace frame {

std::string AppVersion::GetAppVersion() {
  return fmt::format("{}({})", platform::AppInfo::Version(), backend::AndroidVersion::GetVersionCode());
}

}  // namespace frame
