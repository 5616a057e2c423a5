/*
 * Keeps a start time per key and works out the elapsed time on request, from a clock that changes
 * to the system time do not move.
 */
#include "frame/diagnostics/diagnostic_timer.h"

#include "engine/core/per_boot.h"

#include <chrono>
#include <map>

namespace frame {
namespace {

using Clock = std::chrono::steady_clock;

PerBoot<std::map<std::string, Clock::time_point>> stopwatches;

}  // namespace

void DiagnosticTimer::Play(const std::string& key) { (*stopwatches)[key] = Clock::now(); }
void DiagnosticTimer::Stop(const std::string& key) { stopwatches->erase(key); }

void DiagnosticTimer::GetElapsedMilliseconds(const std::string& key, const Action<std::int64_t>& callback) {
  const auto started = stopwatches->find(key);
  // Integer division drops the fraction, so 1.9 ms is reported as 1.
  callback(started == stopwatches->end() ? 0 : (Clock::now() - started->second) / std::chrono::milliseconds(1));
}

}  // namespace frame
