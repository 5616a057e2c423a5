#pragma once

// Moving an account to another device. Neither routine needs the home scene. Both block touches, leave failures to the
// command queue's dialog, and end a success with a notice that restarts the game.

#include <string>

#include "frame/vocabulary.h"

namespace home {

/// On the old device: uploads the saves and has a transfer code issued.
Routine SendDeviceMigration(Action<> callBack);

/// On the new device: takes the account over. The pass code is empty unless an interrupted transfer is taken up again.
/// `onError` gets the back end's code ahead of `callBack(false)`.
Routine ReceiveDeviceMigration(std::string inputMigrationCode, std::string retryPassCode, Action<bool> callBack,
                               Action<int> onError = nullptr);

}  // namespace home
