/*
 * Holds one set of clocks behind static calls. A frame's real length goes through `StepsFor`, and
 * `Advance` then moves the game clock, the real clock and the frame count together for each step,
 * so a frame played in three steps counts as three.
 */
#include "engine/core/time.h"

#include <algorithm>
#include <cmath>

#include "engine/core/per_boot.h"

namespace engine {
namespace {

struct Clocks {
  float delta = 0;
  double game = 0;
  double real = 0;
  std::int64_t frames = 0;
  int targetFrameRate = 60;
  WallClock wall;
};

PerBoot<Clocks> clocks;

}  // namespace

float Time::Delta() { return clocks->delta; }
double Time::PreciseNow() { return clocks->game; }
float Time::RealNow() { return static_cast<float>(clocks->real); }
std::int64_t Time::FrameCount() { return clocks->frames; }
WallTime Time::UtcNow() { return clocks->wall ? clocks->wall() : std::chrono::system_clock::now(); }

std::int32_t Time::TickCount() {
  return static_cast<std::int32_t>(UtcNow().time_since_epoch() / std::chrono::milliseconds(1));
}

int Time::TargetFrameRate() { return clocks->targetFrameRate; }
// At least 1, because the main loop divides a second by it.
void Time::SetTargetFrameRate(int framesPerSecond) { clocks->targetFrameRate = std::max(framesPerSecond, 1); }

int Time::StepsFor(float realSeconds) {
  // A frame that is a step long to within a rounding error is one step.
  constexpr float Slack = 1e-3f;
  const float gameSeconds = std::clamp(realSeconds, 0.0f, MaxDelta);
  // A frame of 0.05 s is 1.5 steps long and gives 2; a whole second is cut to 1/3 s and gives 10.
  // An empty frame still gets one step.
  return std::max(1, static_cast<int>(std::ceil(gameSeconds / LongestStep - Slack)));
}

void Time::Advance(float realSeconds, float gameSeconds) {
  clocks->delta = std::clamp(gameSeconds, 0.0f, MaxDelta);
  clocks->game += clocks->delta;
  clocks->real += realSeconds;
  ++clocks->frames;
}

void Time::SetWallClock(WallClock clock) { clocks->wall = std::move(clock); }

}  // namespace engine
