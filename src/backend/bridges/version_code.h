/*
 * Gives the app's version code for Android and a constant build number for iOS.
 */
#pragma once

#include <string>

#include "platform/app_info.h"

namespace backend {

struct AndroidVersion {
  static int GetVersionCode() { return platform::AppInfo::VersionCode(); }
};

struct IOSVersion {
  static std::string GetBuildNumber() { return "0"; }
};

}  // namespace backend
