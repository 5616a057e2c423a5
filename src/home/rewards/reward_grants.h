#pragma once

#include "backend/bridges/analytics_sender.h"
#include "frame/vocabulary.h"

namespace home {

/// Grants the device's part of a reward, and tells what that was. It does not save.
AnalyticsSender::InputReward GrantRewardByMasterRewardId(int masterRewardId);

/// Whether a mission is complete and its reward not yet claimed.
bool ExistCheckClearedMission();

}  // namespace home
