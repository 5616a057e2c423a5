#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/time.h"

namespace server {

/// What the server tells its operator: a line for each event, with its time, level, peer, method and path, for the
/// events at or above the level asked for; and counts of what it refused and cut, kept whatever the level. Any
/// thread may use it.
class ServerLog {
 public:
  enum class Level { Info, Warning, Error };
  /// What is counted, in the order of `CounterNames`.
  enum class Counter {
    /// A connection closed unread, its address or the whole server being full.
    Refused,
    /// A connection that had not yet sent its head, ended to make room for a newcomer.
    Displaced,
    /// A connection cut at the deadline of its head, its body or its reply.
    DeadlineCut,
    /// A request refused with 503 rather than read, the budget of held bytes being spent.
    OverBudget,
    /// A handler that failed, answered with 503.
    HandlerFailed,
  };
  static constexpr std::array<std::string_view, 5> CounterNames{"refused", "displaced", "deadlineCuts", "overBudget",
                                                                "failedHandlers"};
  /// Takes each whole line, with its end.
  using Sink = std::function<void(std::string_view line)>;

  /// Without a sink, lines go to the standard error.
  ServerLog(Level least, Sink sink, engine::WallClock clock);

  /// As in "2026-12-29T23:10:04.125Z warning 127.0.0.5 POST /Client/GetTitleData: the budget is spent"; "-" for a
  /// method and path not known yet.
  void Write(Level level, std::string_view peer, std::string_view method, std::string_view path,
             std::string_view message);
  /// Counts the event, and writes it.
  void Note(Counter counter, Level level, std::string_view peer, std::string_view method, std::string_view path,
            std::string_view message);

  std::uint64_t CountOf(Counter counter) const { return counts[static_cast<std::size_t>(counter)]; }

  /// "info", "warning" or "error"; none for another text.
  static std::optional<Level> LevelNamed(std::string_view name);

 private:
  const Level least;
  const Sink sink;
  const engine::WallClock clock;
  std::mutex mutex;
  std::array<std::atomic<std::uint64_t>, CounterNames.size()> counts{};
};

}  // namespace server
