#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>

#include "measures.h"
#include "support/game_test.h"

namespace test {
namespace {

/// The whole game, drawn: the first run's fight, its pause menu over it, and the home after giving it up.
class StillScreens final : public GameTest {
 public:
  StillScreens() : GameTest({}, /*draws=*/true) { Play("include common/start.play\nwait 3"); }

  void ToPause() { Play("tap FieldInteractionPanel/Menu\nwait 1"); }
  void ToHome() {
    Play(
        "tap GoHome\nwait 0.6\ntap Yes\nuntil FieldResultPanel\nwait 6\ntap GoHome\n"
        "until HomeMainPanel/StartPart/Start\nwait 2");
  }

  /// The processor's seconds a frame, over all the threads of the process, which the machine's load does not stretch.
  double Frames(const char* what, int count) {
    const bench::Counted counted(what, count);
    const double start = ProcessSeconds();
    RunFrames(count);
    return (ProcessSeconds() - start) / count;
  }

 private:
  void TestBody() override {}

  static double ProcessSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
  }
};

/// A fight, the pause menu over it and the home screen, each in turn for the same frames. A still screen should cost
/// less than the fight.
void StillScreen(benchmark::State& state) {
  const int frames = bench::Iterations(600);
  double fight = 0, pause = 0, home = 0;
  for ([[maybe_unused]] auto iteration : state) {
    StillScreens game;
    fight += game.Frames("fight-screen", frames);
    game.ToPause();
    pause += game.Frames("pause-screen", frames);
    game.ToHome();
    home += game.Frames("home-screen", frames);
  }
  state.counters["fight_cpu_ms"] = {fight * 1e3, benchmark::Counter::kAvgIterations};
  state.counters["pause_cpu_ms"] = {pause * 1e3, benchmark::Counter::kAvgIterations};
  state.counters["home_cpu_ms"] = {home * 1e3, benchmark::Counter::kAvgIterations};
}
BENCHMARK(StillScreen)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace test
