#pragma once

#include "frame/vocabulary.h"

namespace home {

/// Grants one prize on the device, without saving. A prize that has no row grants nothing.
void GrantGachaItemByMasterTableId(int masterTableId);

}  // namespace home
