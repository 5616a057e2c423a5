#pragma once

#include <string_view>

#include "engine/core/enum_names.h"

namespace data {

/// The interface's standard sounds, as templates name them. A value is not always its sound's id.
enum class SystemSoundType {
  Unused = 0,
  ButtonSE = 300010,
  CancelSE = 300030,
  ApprovalSE = 300070,
  EpicSE = 300110,
  JingleSE = 300120,
  PageslideSE = 300170,
  RewardSE = 300180,
  StoreSE = 300240,
  WindowSE = 300250,
};
ENUM_NAMES(SystemSoundType, Unused, ButtonSE, CancelSE, ApprovalSE, EpicSE, JingleSE, PageslideSE, RewardSE, StoreSE,
           WindowSE)

struct MasterLoaderEnumExt {
  /// 0 for `Unused` and for anything that is not a member.
  static int GetMasterSoundId(SystemSoundType soundType);
  static std::string_view GetDescription(SystemSoundType soundType);
};

}  // namespace data
