#pragma once

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <valgrind/callgrind.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

namespace bench {

/// What the process holds in memory now.
inline double ResidentMegabytes() {
  long pages = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

/// What the process holds in memory now of its own, leaving out the pages of mapped files such as the content packs.
inline double OwnResidentMegabytes() {
  long pages = 0, resident = 0, shared = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident >> shared;
  return static_cast<double>(resident - shared) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

/// What is allocated and not yet freed, whatever the allocator keeps besides.
inline double AllocatedMegabytes() {
  const auto info = mallinfo2();
  return static_cast<double>(info.uordblks + info.hblkhd) / (1024 * 1024);
}

/// The most that it has held.
inline double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

/// The iterations to run: `usual`, or as many as BENCH_ITERATIONS asks, so that a run under callgrind stays short.
inline int Iterations(int usual) {
  const char* asked = std::getenv("BENCH_ITERATIONS");
  const int count = asked ? std::atoi(asked) : 0;
  return count > 0 ? count : usual;
}

/// Under callgrind, the instructions of the frames that it spans, on every thread, are kept apart as "`what` frames",
/// which tools/instructions reads; otherwise it costs nothing.
class Counted {
 public:
  explicit Counted(const std::string& what, int frames = 1) : label(fmt::format("{} {}", what, frames)) {
    CALLGRIND_ZERO_STATS;
  }
  // The request reads the label only after the statement that passes it, so no temporary will do.
  ~Counted() { CALLGRIND_DUMP_STATS_AT(label.c_str()); }
  Counted(const Counted&) = delete;
  Counted& operator=(const Counted&) = delete;

 private:
  std::string label;
};

/// Runs `measure` once an iteration and reports the mean and the slowest of the seconds that it gives.
template <class Measure>
void ReportMeanAndSlowest(benchmark::State& state, Measure measure) {
  double total = 0, slowest = 0;
  for ([[maybe_unused]] auto iteration : state) {
    const double seconds = measure();
    total += seconds;
    slowest = std::max(slowest, seconds);
  }
  state.counters["mean_s"] = {total, benchmark::Counter::kAvgIterations};
  state.counters["slowest_s"] = slowest;
}

}  // namespace bench
