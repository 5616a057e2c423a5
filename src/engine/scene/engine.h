#pragma once

#include <cstdint>
#include <filesystem>

#include "engine/core/action.h"
#include "engine/core/time.h"

namespace engine {

/// All that the engine takes from outside, so that a run can be repeated.
struct EngineConfig {
  std::filesystem::path dataFolder;
  /// Holds the built-in pack. Empty for none.
  std::filesystem::path contentFolder;
  /// Reads the downloadable bundles from there too, so that all content loads without a back end.
  bool mountsBundles = false;
  std::int32_t seed = 0;
  /// Empty for the system's clock.
  WallClock wallClock;
  /// For scripted plays: fresh seeds come from `seed` rather than the clock, and HTTP replies a fixed number of frames
  /// after their requests, so that the same input gives the same game.
  bool repeatable = false;
};

/// One boot of the engine. Only one exists at a time, and its destructor leaves nothing behind for the next.
class Engine {
 public:
  /// Throws when the built-in pack cannot be read.
  explicit Engine(const EngineConfig& config);
  Engine(const Engine&) = delete;
  ~Engine();

  /// Plays a frame that took that many real seconds, in steps no longer than `Time::LongestStep`, and draws it once.
  void RunFrame(float realSeconds);

  /// Raised with true when the window is minimised, and with false when it is back.
  static Event<bool>& OnPause();
  /// Raised once at shutdown, while the scene still stands.
  static Event<>& OnQuit();
  static void RequestQuit();
  static bool IsQuitRequested();
};

}  // namespace engine
