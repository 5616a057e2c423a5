#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace engine {

using WallTime = std::chrono::system_clock::time_point;
using WallClock = std::function<WallTime()>;

/// The engine's clocks. Game time and real time move only between frames.
class Time {
 public:
  static constexpr float MaxDelta = 1.0f / 3;
  /// A slower frame is played as several steps of game time, none longer than this, so that what the game does
  /// (a fight above all) goes the same on a slow machine as on a quick one.
  static constexpr float LongestStep = 1.0f / 30;

  /// Game seconds since the last frame, at most `MaxDelta`.
  static float Delta();
  /// Game seconds since the start.
  static float Now() { return static_cast<float>(PreciseNow()); }
  static double PreciseNow();
  /// Seconds since the start, including what long frames cut from game time.
  static float RealNow();
  static std::int64_t FrameCount();

  static WallTime UtcNow();
  /// Wall milliseconds wrapped to 32 bits, for seeding.
  static std::int32_t TickCount();

  static int TargetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);

  /// The steps that a frame of that many real seconds is played in, each as long, making up at most `MaxDelta`.
  static int StepsFor(float realSeconds);
  /// One step: that much real time has passed, and that much game time, at most `MaxDelta`.
  static void Advance(float realSeconds, float gameSeconds);
  static void SetWallClock(WallClock clock);
};

}  // namespace engine
