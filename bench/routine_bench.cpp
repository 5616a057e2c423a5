#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>

#include "engine/scene/component.h"
#include "engine/scene/engine.h"
#include "engine/scene/node.h"

// Counting takes an allocator of our own, and the address sanitizer needs to keep its own.
#if !__has_feature(address_sanitizer)

namespace {

using namespace engine;

thread_local long allocations = 0;

class Sleeper : public Component {
 public:
  Routine Sleep() { co_await Seconds(1e9f); }
  Routine Watch() {
    co_await Until([] { return false; });
  }
  Routine Spin() {
    while (true) co_await NextFrame();
  }
  Routine Delegate() { co_await Sleep(); }
};

/// One frame with 1,000 routines that wait in four ways. The aim is no allocation.
void WaitingRoutines(benchmark::State& state) {
  Engine engine({});
  for (int i = 0; i < 250; ++i) {
    const auto sleeper = Node::Create("Sleeper")->AddComponent<Sleeper>();
    for (const auto wait : {&Sleeper::Sleep, &Sleeper::Watch, &Sleeper::Spin, &Sleeper::Delegate}) {
      sleeper->StartRoutine((*sleeper.*wait)());
    }
  }
  // The engine's own lists reach their size in the first frames.
  for (int i = 0; i < 3; ++i) engine.RunFrame(1.0f / 60);

  const long before = allocations;
  for ([[maybe_unused]] auto iteration : state) engine.RunFrame(1.0f / 60);
  const auto made = static_cast<double>(allocations - before);
  state.counters["allocationsPerFrame"] = {made, benchmark::Counter::kAvgIterations};
}
BENCHMARK(WaitingRoutines)->Unit(benchmark::kMillisecond);

}  // namespace

void* operator new(std::size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

#endif
