#pragma once

#include <string>
#include <vector>

#include "protocol/operations.h"

namespace backend {

/// The title data by which the operators steer every client. The game and the server judge by the same rules.
struct ServerMeta {
  /// Missing and malformed values restrict nobody.
  static ServerMeta FromTitleData(protocol::TextMap titleData);

  bool IsMaintenanceFor(const std::string& playerId) const;
  bool RefusesAppVersion(std::string_view appVersion) const;

  std::string masterdataVersion;
  std::string applicationVersionMax;
  std::string applicationVersionMin;
  std::string forwardQaApplicationVersion;
  std::string forwardQaTitleId;
  int maintenanceMode = 0;
  std::vector<std::string> maintenanceAllowPlayerIds;
};

}  // namespace backend
