#include <benchmark/benchmark.h>

#include <chrono>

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

/// Half of the characters are heroes, which are the most detailed.
Ref<Node> MakeBattle() {
  const auto battle = Assets::Get<Template>("Showcase/Duel")->Instantiate();
  for (int i = 2; i < CharacterCount; ++i) {
    Clone(*battle->Find(i % 2 ? "Hero" : "Monster"), battle)->SetPosition(PlaceOf(i));
  }
  for (int i = 0; i < EffectCount; ++i) {
    Assets::Get<Template>("Prefab/Effect/Hit")->Instantiate(battle)->SetPosition(PlaceOf(i).WithY(1));
  }
  return battle;
}

/// A crowded battle against two full-screen pictures, in turns, so that both meet the same load on the machine.
/// The aim is a ratio of at most 1.5, in under 150 draw calls.
void BattleFrame(benchmark::State& state) {
  constexpr int FramesPerTurn = 12;
  Engine engine({.contentFolder = DefaultContentFolder(), .mountsBundles = true});
  const Window window({.size = PixelSize{540, 960}, .offScreen = true});
  const auto bare = MakeBarePasses();
  const auto battle = MakeBattle();

  const auto millisecondsPerFrame = [&](const Ref<Node>& shown) {
    bare->SetActive(shown == bare);
    battle->SetActive(shown == battle);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < FramesPerTurn; ++i) engine.RunFrame(1.0f / 60);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / FramesPerTurn;
  };
  for (const auto& warmedUp : {bare, battle}) millisecondsPerFrame(warmedUp);

  double bareTotal = 0, battleTotal = 0;
  for ([[maybe_unused]] auto iteration : state) {
    bareTotal += millisecondsPerFrame(bare);
    battleTotal += millisecondsPerFrame(battle);
  }
  state.counters["bare_ms"] = {bareTotal, benchmark::Counter::kAvgIterations};
  state.counters["battle_ms"] = {battleTotal, benchmark::Counter::kAvgIterations};
  state.counters["ratio"] = battleTotal / bareTotal;
  state.counters["draw_calls"] = Drawing::DrawCallCount();
}

BENCHMARK(BattleFrame)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
