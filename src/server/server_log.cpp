/*
 * Formats an event into one line outside the lock, then hands it to the sink or the standard error
 * under the lock; counting comes before the level check and so does not depend on it.
 */
#include "server/server_log.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <cstdio>
#include <optional>

namespace server {
namespace {

// Indexed by the value of `Level`, so the order must follow that enum; `Write` and `LevelNamed`
// both rely on it.
constexpr std::array<std::string_view, 3> LevelNames{"info", "warning", "error"};

std::string_view OrDash(std::string_view text) { return text.empty() ? "-" : text; }

}  // namespace

ServerLog::ServerLog(Level least, Sink sink, engine::WallClock clock)
    : least(least), sink(std::move(sink)), clock(std::move(clock)) {}

void ServerLog::Write(Level level, std::string_view peer, std::string_view method, std::string_view path,
                      std::string_view message) {
  if (level < least) return;
  const engine::WallTime now = clock();
  // Rounds down, so the milliseconds left over run from 0 to 999: 4.007 s splits into 04 and 007.
  const auto second = std::chrono::floor<std::chrono::seconds>(now);
  const std::string line = fmt::format(
      "{:%Y-%m-%dT%H:%M:%S}.{:03}Z {} {} {} {}: {}\n", fmt::gmtime(std::chrono::system_clock::to_time_t(second)),
      (now - second) / std::chrono::milliseconds(1), LevelNames[static_cast<std::size_t>(level)], OrDash(peer),
      OrDash(method), OrDash(path), message);
  // Keeps lines of different threads from mixing. The sink runs under this lock, so it must not
  // write to the same log.
  const std::scoped_lock lock(mutex);
  if (sink) {
    sink(line);
  } else {
    std::fputs(line.c_str(), stderr);
  }
}

void ServerLog::Note(Counter counter, Level level, std::string_view peer, std::string_view method,
                     std::string_view path, std::string_view message) {
  ++counts[static_cast<std::size_t>(counter)];
  Write(level, peer, method, path, message);
}

std::optional<ServerLog::Level> ServerLog::LevelNamed(std::string_view name) {
  for (std::size_t i = 0; i < LevelNames.size(); ++i) {
    if (LevelNames[i] == name) return static_cast<Level>(i);
  }
  return std::nullopt;
}

}  // namespace server
