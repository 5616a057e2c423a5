#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>

#include "measures.h"
#include "support/game_test.h"

namespace test {
namespace {

/// The whole game, drawn: the title, the first level-up's reels over the first floor, a fight on the second floor and
/// its pause menu over it, the home with the login bonus over it, and the options.
class StillScreens final : public GameTest {
 public:
  StillScreens() : GameTest({}, /*draws=*/true) { Play("include common/title.play\nwait 2"); }

  void ToLevelUp() {
    Play(
        "tap TitleMainPanel/Start\nuntil-gone TitleMainPanel\nuntil StoryWindow\n"
        "autoplay-until 1 ConversationWindow/Box/Cursor\nuntil FieldTutorial1\nautoplay-until 1 FieldSkillSelectPanel\n"
        "wait 3");
  }
  void ToFight() { Play("autoplay 1\nuntil FieldTutorial2\nwait 2"); }
  void ToPause() { Play("tap FieldInteractionPanel/Menu\nwait 1"); }
  void ToHome() {
    Play(
        "tap GoHome\nwait 0.6\ntap Yes\nuntil FieldResultPanel\nwait 6\ntap GoHome\n"
        "until HomeMainPanel/StartPart/Start\nwait 2");
  }
  void ToOptions() { Play("tap Ok\nuntil-gone DetailLoginBonusPanel\ntap Options\nuntil HomeOptionPanel\nwait 1"); }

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

/// Each screen in turn for the same frames. A still screen should cost less than a quarter of the fight.
void StillScreen(benchmark::State& state) {
  const int frames = bench::Iterations(600);
  double title = 0, levelUp = 0, fight = 0, pause = 0, home = 0, options = 0;
  for ([[maybe_unused]] auto iteration : state) {
    StillScreens game;
    title += game.Frames("title-screen", frames);
    game.ToLevelUp();
    levelUp += game.Frames("level-up-screen", frames);
    game.ToFight();
    fight += game.Frames("fight-screen", frames);
    game.ToPause();
    pause += game.Frames("pause-screen", frames);
    game.ToHome();
    home += game.Frames("home-screen", frames);
    game.ToOptions();
    options += game.Frames("options-screen", frames);
  }
  const auto report = [&state](const char* name, double seconds) {
    state.counters[name] = {seconds * 1e3, benchmark::Counter::kAvgIterations};
  };
  report("title_cpu_ms", title);
  report("level_up_cpu_ms", levelUp);
  report("fight_cpu_ms", fight);
  report("pause_cpu_ms", pause);
  report("home_cpu_ms", home);
  report("options_cpu_ms", options);
  // Each still screen against the fight, of the same run.
  for (const auto& [name, seconds] : {std::pair{"title_to_fight", title},
                                      {"level_up_to_fight", levelUp},
                                      {"pause_to_fight", pause},
                                      {"home_to_fight", home},
                                      {"options_to_fight", options}}) {
    state.counters[name] = fight > 0 ? seconds / fight : 0;
  }
}
BENCHMARK(StillScreen)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace test
