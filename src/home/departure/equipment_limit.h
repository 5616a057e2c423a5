#pragma once

namespace home {

/// Tells the player when they hold too many pieces to start a run, and answers whether it did.
bool DisplayEquipmentHaveCountWarningIfNeeded();

}  // namespace home
