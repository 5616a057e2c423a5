#include <benchmark/benchmark.h>

#include "engine/render/drawing.h"
#include "home/home_test.h"
#include "measures.h"

namespace test {
namespace {

/// A new player who goes from the home into a run, plays a floor, gives up and comes home, again and again.
class Trips final : public HomeTest {
 public:
  Trips() {
    EnterHome();
    Saves().Party()->Ally()->Set(AllyId);
  }

  void MakeATrip() {
    Play("tap Start\nuntil FieldManager\nautoplay 1\ninclude common/give-up.play\nwait 5");
    GoTo(home::HomeScreenType::Ally);
    GoTo(home::HomeScreenType::Common);
  }

 private:
  static constexpr int AllyId = 3;
  void TestBody() override {}
};

/// Memory between the second trip and the twentieth, drawing on. The aim is no growth. What the game's own allocations
/// hold is told apart from what the process holds, which also counts the allocator's free pages and the driver's.
void TwentyTrips(benchmark::State& state) {
  for ([[maybe_unused]] auto iteration : state) {
    Trips trips;
    engine::Drawing::SetEnabled(true);
    trips.MakeATrip();
    trips.MakeATrip();
    const double afterTwo = bench::ResidentMegabytes(), heapAfterTwo = bench::AllocatedMegabytes();
    for (int trip = 3; trip <= 20; ++trip) trips.MakeATrip();
    const double afterTwenty = bench::ResidentMegabytes(), heapAfterTwenty = bench::AllocatedMegabytes();
    state.counters["trip2_mb"] = afterTwo;
    state.counters["trip20_mb"] = afterTwenty;
    state.counters["growth_pct"] = 100 * (afterTwenty - afterTwo) / afterTwo;
    state.counters["trip2_allocated_mb"] = heapAfterTwo;
    state.counters["trip20_allocated_mb"] = heapAfterTwenty;
  }
}

BENCHMARK(TwentyTrips)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace test
