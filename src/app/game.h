#pragma once

#include <cstdint>

#include "app/back_end.h"
#include "app/data_folder_lock.h"
#include "app/options.h"
#include "engine/device/window.h"
#include "engine/scene/engine.h"

namespace app {

/// What differs between a player's start and a scripted one.
struct Surroundings {
  /// Off screen the game is also silent.
  bool offScreen = false;
  std::int32_t seed = 0;
  /// Empty for the system's clock. The back end's threads read it too.
  engine::WallClock wallClock;
  /// A scripted play, which the same input repeats exactly.
  bool repeatable = false;
};

/// One start of the whole game: the engine, its window and the start-up scene. Its destructor is the quit.
class Game {
 public:
  /// Throws with one clear line when it cannot start.
  Game(const Options& options, const Surroundings& surroundings);

  void RunFrame(float realSeconds) { engine.RunFrame(realSeconds); }
  void RunUntilQuit() { engine::RunMainLoop(engine, window); }

 private:
  DataFolderLock lock;
  BackEnd backEnd;
  engine::Engine engine;
  engine::Window window;
};

}  // namespace app
