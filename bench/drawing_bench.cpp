#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <optional>

#include "measures.h"

#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/core/files.h"
#include "engine/device/window.h"
#include "engine/render/drawing.h"
#include "engine/scene/engine.h"
#include "engine/scene/template.h"

namespace {

using namespace engine;

constexpr int CharacterCount = 30;
constexpr int EffectCount = 20;

// NOLINTNEXTLINE(bugprone-integer-division): rows of five
Vector3 PlaceOf(int index) { return {static_cast<float>(index % 5 * 2 - 4), 0, static_cast<float>(index / 5 * 2 - 5)}; }

Ref<Node> MakeBarePasses() {
  return Template::Decode("Bare", R"({
    "position": [0, 0, -5], "Camera": {"orthographic": true, "orthographicSize": 8},
    "children": [{"position": [0, 0, 5], "SpriteRenderer": {"sprite": "Title/Backdrop", "size": [9, 16]},
                  "SpriteRenderer#2": {"sprite": "Title/Backdrop", "size": [9, 16], "color": "#ffffff80"}}]})")
      ->Instantiate();
}

/// What this thread has spent of the processor, which the other work on the machine does not stretch.
double ThreadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// Half of the characters are heroes, which are the most detailed. As at Middle quality, capes and hair hang stiff.
Ref<Node> MakeBattle() {
  const auto battle = Assets::Get<Template>("Showcase/Duel")->Instantiate();
  for (int i = 2; i < CharacterCount; ++i) {
    Clone(*battle->Find(i % 2 ? "Hero" : "Monster"), battle)->SetPosition(PlaceOf(i));
  }
  for (int i = 0; i < EffectCount; ++i) {
    Assets::Get<Template>("Prefab/Effect/Hit")->Instantiate(battle)->SetPosition(PlaceOf(i).WithY(1));
  }
  for (const auto& animator : battle->GetComponentsInChildren<Animator>()) animator->SetSpringBones(false);
  return battle;
}

/// A crowded battle against two full-screen pictures, in turns, so that both meet the same load on the machine.
/// The aim is a ratio of at most 1.5, in under 150 draw calls. A software driver shades vertices and sorts triangles on
/// the calling thread and fills pixels on its own threads: `battle_main_ms` is the first share, which is what a loaded
/// machine cannot hide.
void BattleFrame(benchmark::State& state) {
  constexpr int FramesPerTurn = 12;
  Engine engine({.contentFolder = DefaultContentFolder(), .mountsBundles = true});
  const Window window({.size = PixelSize{540, 960}, .offScreen = true});
  const auto bare = MakeBarePasses();
  const auto battle = MakeBattle();

  double battleMain = 0;
  bool counts = false;
  const auto millisecondsPerFrame = [&](const Ref<Node>& shown) {
    std::optional<bench::Counted> counted;
    if (counts) counted.emplace(shown == bare ? "bare-frame" : "drawn-fight", FramesPerTurn);
    bare->SetActive(shown == bare);
    battle->SetActive(shown == battle);
    const auto start = std::chrono::steady_clock::now();
    const double startOfThread = ThreadMilliseconds();
    for (int i = 0; i < FramesPerTurn; ++i) engine.RunFrame(1.0f / 60);
    if (shown == battle) battleMain += (ThreadMilliseconds() - startOfThread) / FramesPerTurn;
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / FramesPerTurn;
  };
  for (const auto& warmedUp : {bare, battle}) millisecondsPerFrame(warmedUp);

  double bareTotal = 0, battleTotal = 0;
  battleMain = 0;
  counts = true;
  for ([[maybe_unused]] auto iteration : state) {
    bareTotal += millisecondsPerFrame(bare);
    battleTotal += millisecondsPerFrame(battle);
  }
  state.counters["bare_ms"] = {bareTotal, benchmark::Counter::kAvgIterations};
  state.counters["battle_ms"] = {battleTotal, benchmark::Counter::kAvgIterations};
  state.counters["battle_main_ms"] = {battleMain, benchmark::Counter::kAvgIterations};
  state.counters["ratio"] = battleTotal / bareTotal;
  state.counters["draw_calls"] = Drawing::DrawCallCount();
  state.counters["triangles"] = Drawing::TriangleCount();
}

BENCHMARK(BattleFrame)->Iterations(bench::Iterations(10))->Unit(benchmark::kMillisecond);

}  // namespace
