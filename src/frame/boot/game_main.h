#pragma once

#include "frame/core/singleton_behaviour.h"

namespace frame {

/// The root of the application. It runs one start routine, which a soft restart replaces at any time.
class GameMain : public SingletonBehaviour<GameMain> {
 public:
  static bool IsQuit();

  /// Cuts off the running start or restart, and boots the game again without leaving the process.
  void Restart(bool withClearCache = false);
  void Pause() { OnPause(); }
  void Resume() { OnResume(); }

 protected:
  virtual Routine OnStart() = 0;
  virtual Routine OnRestart() = 0;
  virtual void OnPause() = 0;
  virtual void OnResume() = 0;
  virtual void OnGameQuit() = 0;

  bool doClearCache = false;

 private:
  void WhenStarted() override;
  void OnDestroySingleton() override { executor.Stop(); }
  void Quit();

  Routine executor;
};

}  // namespace frame
