#pragma once

#include "backend/commands/function_commands.h"
#include "backend/commands/login/setting_control.h"
#include "backend/commands/queue/communication_manager.h"

namespace backend {

/// Rouses a QA title, which sleeps when left alone, ahead of the calls that matter. Errors go unreported.
inline void WakeUpForwardedTitle() {
  if (PlayFabSettingControl::Instance().IsForwardConnect()) AskUnchecked<PlayFabExecuteWakeUpCommand>();
}

}  // namespace backend
