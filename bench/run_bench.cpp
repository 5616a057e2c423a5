#include <benchmark/benchmark.h>

#include <chrono>

#include "measures.h"

#include "engine/device/screen.h"
#include "engine/render/drawing.h"
#include "field/run/run_test.h"
#include "ui/runscreens/story/story_manager.h"
#include "ui/toolkit/transitions/switch_field_transition.h"

namespace field {
namespace {

/// A run up the real tower that takes each easy portal at once.
class Climb final : public RunTest {
 public:
  Climb() {
    StoryManager::SetNoPlayStory(true);
    PrepareTower(HeroId, AllyId);
    Enter();
    WaitUntilLive();
  }

  /// The seconds for which the screen stays black between the two fades, at 60 frames a second at best.
  double ChangeFloor() {
    const auto cover = World::FindComponent<SwitchFieldTransition>();
    TakePortal("Easy");
    RunUntil([&] { return cover->IsFillTransitionColor(); });
    double seconds = 0;
    while (!cover->IsFadingOut()) seconds += std::max<double>(TimeFrame(), playtest::Player::FrameSeconds);
    WaitUntilLive();
    return seconds;
  }

  /// Lets the enemies fight the unhurt party for a while, then takes the easy portal.
  void FightAndClimb() {
    for (int frame = 0; frame < FightFrames; ++frame) TimeFrame();
    ChangeFloor();
  }

  double TimeFrame() {
    Hero().SetHpRatio(1);
    const auto start = std::chrono::steady_clock::now();
    RunFrames();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }

 private:
  static constexpr int FightFrames = 120;
  void TestBody() override {}
};

/// The aim is under 0.5 s for the slowest.
void FloorChange(benchmark::State& state) {
  Climb climb;
  bench::ReportMeanAndSlowest(state, [&climb] { return climb.ChangeFloor(); });
}

/// A whole frame of a fight on the eighth floor, with its interface. The aim is 1.5 times `BattleFrame`'s bare frame.
void FightFrame(benchmark::State& state) {
  Climb climb;
  for (int floor = 1; floor < 8; ++floor) climb.ChangeFloor();
  Drawing::SetEnabled(true);
  for (int warmUp = 0; warmUp < 60; ++warmUp) climb.TimeFrame();
  for ([[maybe_unused]] auto iteration : state) climb.TimeFrame();
  state.counters["width"] = Screen::Width();
  state.counters["draw_calls"] = Drawing::DrawCallCount();
}

/// Memory while the tower is climbed from the tenth floor to the hundredth, fighting on each, drawing on. The aim is
/// growth under 5 %, and a peak under 300 MB.
void FloorsTenToHundred(benchmark::State& state) {
  for ([[maybe_unused]] auto iteration : state) {
    Climb climb;
    Drawing::SetEnabled(true);
    for (int floor = 1; floor < 10; ++floor) climb.FightAndClimb();
    const double atTen = bench::ResidentMegabytes(), ownAtTen = bench::OwnResidentMegabytes();
    for (int floor = 10; floor < 100; ++floor) climb.FightAndClimb();
    const double atHundred = bench::ResidentMegabytes(), ownAtHundred = bench::OwnResidentMegabytes();
    state.counters["floor10_mb"] = atTen;
    state.counters["floor100_mb"] = atHundred;
    state.counters["growth_pct"] = 100 * (atHundred - atTen) / atTen;
    state.counters["own_floor10_mb"] = ownAtTen;
    state.counters["own_floor100_mb"] = ownAtHundred;
    state.counters["own_growth_pct"] = 100 * (ownAtHundred - ownAtTen) / ownAtTen;
    state.counters["peak_mb"] = bench::PeakMegabytes();
  }
}

BENCHMARK(FloorChange)->Iterations(18)->Unit(benchmark::kMillisecond);
BENCHMARK(FloorsTenToHundred)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(FightFrame)->Iterations(180)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace field
