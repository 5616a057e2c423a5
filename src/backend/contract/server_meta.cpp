/*
 * Turns the raw title data into typed settings once, then answers from them whether a player is
 * shut out by maintenance or an app by its version.
 */
#include "backend/contract/server_meta.h"

#include <algorithm>

#include "backend/contract/common.h"
#include "backend/contract/constants.h"
#include "engine/core/strings.h"

namespace backend {

ServerMeta ServerMeta::FromTitleData(protocol::TextMap titleData) {
  ServerMeta meta{
      .masterdataVersion = titleData[TitleData::ANDROID_MASTER_DATA_VERSION],
      .applicationVersionMax = titleData[TitleData::ANDROID_APP_VERSION_MAX],
      .applicationVersionMin = titleData[TitleData::ANDROID_APP_VERSION_MIN],
      .forwardQaApplicationVersion = titleData[TitleData::APP_VERSION_QA],
      .forwardQaTitleId = titleData[TitleData::FORWARD_QA_TITLE_ID],
      .maintenanceMode = engine::ParseInt(titleData[TitleData::MAINTENANCE_MODE]).value_or(0),
  };
  // An empty text is skipped, so that no empty id can enter the list.
  if (const std::string& allowed = titleData[TitleData::MAINTENANCE_ALLOW_PLAYER_IDS]; !allowed.empty()) {
    // The ids are trimmed because `IsMaintenanceFor` compares them exactly.
    for (const auto id : engine::Split(allowed, ',')) meta.maintenanceAllowPlayerIds.emplace_back(engine::Trim(id));
  }
  return meta;
}

bool ServerMeta::IsMaintenanceFor(const std::string& playerId) const {
  // Only mode 1 shuts players out; any other number leaves the game open.
  return maintenanceMode == 1 && std::ranges::count(maintenanceAllowPlayerIds, playerId) == 0;
}

bool ServerMeta::RefusesAppVersion(std::string_view appVersion) const {
  const auto version = Common::VersionToNumber(appVersion);
  const auto max = Common::VersionToNumber(applicationVersionMax);
  const auto min = Common::VersionToNumber(applicationVersionMin);
  // A version that cannot be read is refused as soon as either bound can be read.
  if (!version) return max || min;
  // Both bounds are inclusive, and an unreadable bound is not applied.
  return (max && *version > *max) || (min && *version < *min);
}

}  // namespace backend
