#pragma once

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>

namespace bench {

/// What the process holds in memory now.
inline double ResidentMegabytes() {
  long pages = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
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
