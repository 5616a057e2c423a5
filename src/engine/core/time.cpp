#include "engine/core/time.h"

#include <algorithm>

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
void Time::SetTargetFrameRate(int framesPerSecond) { clocks->targetFrameRate = std::max(framesPerSecond, 1); }

void Time::Advance(float realSeconds) {
  clocks->delta = std::clamp(realSeconds, 0.0f, MaxDelta);
  clocks->game += clocks->delta;
  clocks->real += realSeconds;
  ++clocks->frames;
}

void Time::SetWallClock(WallClock clock) { clocks->wall = std::move(clock); }

}  // namespace engine
