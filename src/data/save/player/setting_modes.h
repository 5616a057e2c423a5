#pragma once

#include "engine/core/enum_names.h"

namespace data {

enum class LocalizeMode { Japanease, Korean, ChineseTW, ChineseCN, English };

/// `None` until the first boot has judged the device.
enum class GraphicsMode { Low, Middle, High, None = 100000 };
ENUM_NAMES(GraphicsMode, Low, Middle, High, None)

enum class FrameRateMode { Fps60, Fps30, None = 100000 };
ENUM_NAMES(FrameRateMode, Fps60, Fps30, None)

/// Whether a picture story plays again once it has been seen.
enum class StoryAlwaysMode { OneTime, Always };

}  // namespace data
