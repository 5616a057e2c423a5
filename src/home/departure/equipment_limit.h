#pragma once

#include "data/master/ids/text_ids.h"
#include "frame/vocabulary.h"

namespace home {

/// Tells the player when they hold too many pieces to start a run or to draw, and answers whether it did.
bool DisplayEquipmentHaveCountWarningIfNeeded(int messageTextId = TextId::GoStageEquipHaveWarningText);

}  // namespace home
