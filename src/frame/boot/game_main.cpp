/*
 * Drives start, restart and quit through one routine handle, so that the old routine is stopped
 * before another takes its place.
 */
#include "frame/boot/game_main.h"

#include "engine/core/log.h"
#include "engine/core/per_boot.h"
#include "engine/device/device.h"
#include "engine/scene/engine.h"

namespace frame {
namespace {

PerBoot<bool> isQuit;

}  // namespace

bool GameMain::IsQuit() { return *isQuit; }

void GameMain::WhenStarted() {
  Log::SetEnabled(false);
  Device::SetSleepAllowed(false);
  Engine::OnPause().Add(Bind([this](bool paused) { paused ? OnPause() : OnResume(); }));
  Engine::OnQuit().Add(Bind(&GameMain::Quit));
  StartRoutine(executor = OnStart());
}

void GameMain::Restart(bool withClearCache) {
  // Set before the routine is made, so that `OnRestart` can read it.
  doClearCache = withClearCache;
  executor.Stop();
  StartRoutine(executor = OnRestart());
}

void GameMain::Quit() {
  Device::SetSleepAllowed(true);
  *isQuit = true;
  OnGameQuit();
  executor.Stop();
}

}  // namespace frame
