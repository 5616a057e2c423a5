#pragma once

#include <optional>
#include <string>
#include <vector>

#include "backend/bridges/analytics_sender.h"
#include "frame/vocabulary.h"

namespace home {

/// Grants the device's part of a reward, and tells what that was. It does not save. It skips an id without a row, and
/// a reward of a piece or a hero that has none.
std::optional<AnalyticsSender::InputReward> GrantRewardByMasterRewardId(int masterRewardId);

/// Such as "Gold ×500".
std::string RewardLine(const std::string& name, int amount);
/// One for each reward that has a row.
std::vector<std::string> RewardLines(const std::vector<int>& masterRewardIds);

/// Whether a mission is complete and its reward not yet claimed.
bool ExistCheckClearedMission();
bool ExistCheckClearedMission(const std::vector<int>& claimedIds);

}  // namespace home
