#pragma once

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <string_view>
#include <vector>

#include "app/game.h"
#include "engine/device/input.h"

namespace playtest {

struct PlayerConfig {
  app::Options game;
  int seed = 1;
  /// Off, frames are drawn only for screenshots.
  bool draws = false;
  /// Whether a screen on which nothing takes taps for `LongestSilence` counts as having stopped answering. Off for a
  /// stage without scenes, which has no controls.
  bool watchesSilence = false;
};

/// Ends the process when a frame does not end, since no exception can leave a frame that never returns. It is the
/// process's alarm rather than a thread, so that the leak check at exit finds no other thread.
class FrameWatchdog {
 public:
  /// Real time; loading a floor under the sanitizers takes a few seconds.
  static constexpr unsigned LongestFrameSeconds = 120;

  FrameWatchdog();
  ~FrameWatchdog() { EndFrame(); }

  void BeginFrame();
  void EndFrame();
};

/// Starts the real game off screen, at a fixed step, and acts on it only through pointer and key events.
/// Whatever does not happen in time, and any error that the engine catches, throws `std::runtime_error`.
class Player {
 public:
  static constexpr float FrameSeconds = 1.0f / 60;
  static constexpr float DefaultPatience = 30;
  /// Game seconds without a control that takes taps. The longest honest wait is a reply that times out, in 20 s.
  static constexpr float LongestSilence = 60;

  explicit Player(PlayerConfig config);

  /// Starts the game again on the same data folder. A kill skips what the game does when it is closed.
  void Relaunch(bool kill);
  /// Moves the wall clock alone, as time spent away from the game does.
  void SkipWallTime(std::chrono::hours time) { wallMilliseconds += time / std::chrono::milliseconds(1); }
  /// Cuts the game off from its back end, or connects it again, until the next launch.
  void SetOffline(bool offline);
  const std::filesystem::path& DataFolder() const { return config.game.dataFolder; }
  /// The wall clock that the game reads, for whatever else the play starts.
  engine::WallClock Clock() const {
    return [this] { return engine::WallTime(std::chrono::milliseconds(wallMilliseconds)); };
  }
  /// Runs after every frame from now on, until the player is gone; a check fails by throwing.
  void CheckEachFrame(std::function<void()> check) { frameChecks.push_back(std::move(check)); }

  void RunFrame();
  void Wait(float seconds);
  /// Runs frames until the condition holds. Once `seconds` have passed it throws at once, with the failure and what
  /// it saw: what `saw` tells, or else the texts on the screen.
  void WaitUntil(const std::function<bool()>& condition, float seconds, std::string_view failure,
                 const std::function<std::string()>& saw = {});
  /// Waits until a press would reach the node and it has stopped moving, and gives the screen point.
  engine::Vector2 Aim(std::string_view name, float seconds = DefaultPatience);

  // Points are screen points.
  void Point(engine::InputEvent::Kind kind, engine::Vector2 point);
  /// Presses, releases, and waits until the tap rules would accept the next tap.
  void Tap(engine::Vector2 point) { Drag(point, point, 0); }
  void Drag(engine::Vector2 from, engine::Vector2 to, float seconds);
  void Type(std::string_view text);
  void PressKey(engine::Key key, float seconds);

  /// The player's own dice, which leave the game's alone.
  std::mt19937& Dice() { return dice; }

 private:
  void Launch();
  /// Throws when the screen has stopped answering.
  void CheckAnswering();

  PlayerConfig config;
  std::mt19937 dice;
  std::atomic<std::int64_t> wallMilliseconds;
  std::optional<app::Game> game;
  FrameWatchdog watchdog;
  std::vector<std::function<void()>> frameChecks;
  long framesSinceAnswering = 0;
  /// The back end's address while the game is cut off from it.
  std::optional<std::string> onlineAddress;
};

}  // namespace playtest
