#include <benchmark/benchmark.h>

#include <algorithm>
#include <future>

#include "engine/core/crypto.h"
#include "support/test_server.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int PlayerCount = 32;
constexpr int DrawsPerPlayer = 200;

/// Answers how many milliseconds each committed draw took.
std::vector<double> DrawRepeatedly(const test::Client& player) {
  std::vector<double> times;
  for (int draw = 0; draw < DrawsPerPlayer; ++draw) {
    const auto start = Clock::now();
    // Each names itself, as the game's draws do, so that the back end keeps its answer.
    const backend::ExecuteGachaParam param{{}, /*gachaId=*/1, /*consumeType=*/1, engine::NewGuid()};
    if (!player.Execute(param).IsSuccess()) break;
    times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  return times;
}

/// Players drawing at once over loopback. The aim is 1,000 draws a second, the slowest hundredth under 100 ms.
void GachaDraws(benchmark::State& state) {
  test::TestServer server;
  server.Stop();
  server.settings.threadCount = PlayerCount;
  server.Start();
  std::vector<test::Client> players;
  while (players.size() < PlayerCount) players.emplace_back(server.Address()).GetRich();

  std::vector<double> times;
  for (auto _ : state) {
    std::vector<std::future<std::vector<double>>> runs;
    for (const auto& player : players) runs.push_back(std::async(std::launch::async, DrawRepeatedly, player));
    for (auto& run : runs) std::ranges::copy(run.get(), std::back_inserter(times));
  }

  if (std::ssize(times) != state.iterations() * PlayerCount * DrawsPerPlayer)
    return state.SkipWithError("a draw failed");
  std::ranges::sort(times);
  state.counters["draws"] = {static_cast<double>(times.size()), benchmark::Counter::kIsRate};
  state.counters["p99_ms"] = times[times.size() * 99 / 100];
}

BENCHMARK(GachaDraws)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
