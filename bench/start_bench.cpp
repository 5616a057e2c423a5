#include <benchmark/benchmark.h>

#include <chrono>

#include "measures.h"
#include "playtest/screen_view.h"
#include "support/game_test.h"

namespace test {
namespace {

/// The game started again on a data folder that has reached the title before, so its downloads are cached.
class WarmStart final : public GameTest {
 public:
  WarmStart() { Play("include common/title.play"); }

  /// The seconds from the end of the splash until the title's Start button would take a tap, at 60 frames a second
  /// at best.
  double Restart() {
    // The whole start, from the launch to the title, counted as one.
    const bench::Counted counted("warm-start");
    player->Relaunch(/*kill=*/false);
    Play("until SplashCanvas/Logo 10\nuntil-gone SplashCanvas 10");
    double seconds = 0;
    while (!playtest::ReachablePoint("TitleMainPanel/Start")) {
      if (seconds > TooLong) throw std::runtime_error("the title did not come");
      const auto start = std::chrono::steady_clock::now();
      RunFrames();
      const double frame = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      seconds += std::max<double>(frame, playtest::Player::FrameSeconds);
    }
    return seconds;
  }

 private:
  static constexpr double TooLong = 30;
  void TestBody() override {}
};

/// The aim is under 1 s. Loading takes a fifth of that; the rest is the title's own fades and progress bars.
void StartToTitle(benchmark::State& state) {
  WarmStart game;
  bench::ReportMeanAndSlowest(state, [&game] { return game.Restart(); });
}

BENCHMARK(StartToTitle)->Iterations(bench::Iterations(5))->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace test
