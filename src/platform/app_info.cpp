/*
 * Answers with macros fixed at compile time, so nothing is read at run time.
 */
#include "platform/app_info.h"

namespace platform {

std::string_view AppInfo::Version() { return THREEGATES_VERSION; }
int AppInfo::VersionCode() { return THREEGATES_VERSION_CODE; }
std::string_view AppInfo::BuildGuid() { return THREEGATES_BUILD_GUID; }

}  // namespace platform
