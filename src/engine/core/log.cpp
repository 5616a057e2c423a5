/*
 * Sends messages to stderr and then to the listeners, with Emit as the common path for ordinary
 * messages, alerts and caught exceptions. Only Write looks at the on/off switch, which lives with
 * the listeners in per-boot state. Caught errors are kept apart in plain statics, which one boot
 * passes on to the next until Take empties them.
 */
#include "engine/core/log.h"

#include <fmt/format.h>

#include <cstdio>

#include "engine/core/enum_names.h"
#include "engine/core/per_boot.h"

namespace engine {
namespace {

constexpr std::size_t MaxKeptErrors = 100;

struct LogState {
  bool enabled = true;
  Event<LogLevel, std::string_view> onMessage;
};

PerBoot<LogState> state;

// These outlast the engine, so that errors of its shutdown are seen too.
int errorCount = 0;
std::vector<std::string> errorMessages;

void Emit(LogLevel level, std::string_view message) {
  std::fputs(fmt::format("{}: {}\n", NameOf(level), message).c_str(), stderr);
  state->onMessage(level, message);
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
  if (state->enabled) Emit(level, message);
}

void Log::Alert(std::string_view message) { Emit(LogLevel::Error, message); }
bool Log::IsEnabled() { return state->enabled; }
void Log::SetEnabled(bool enabled) { state->enabled = enabled; }
Event<LogLevel, std::string_view>& Log::OnMessage() { return state->onMessage; }

void CaughtErrors::Report(std::string_view where, const std::exception& error) {
  const std::string message = fmt::format("{} (in {})", error.what(), where);
  ++errorCount;
  // The count goes on past the cap while the texts stop: after 130 reports Count gives 130, and
  // Take hands over the first 100.
  if (errorMessages.size() < MaxKeptErrors) errorMessages.push_back(message);
  Emit(LogLevel::Exception, message);
}

int CaughtErrors::Count() { return errorCount; }

std::vector<std::string> CaughtErrors::Take() {
  errorCount = 0;
  return std::exchange(errorMessages, {});
}

}  // namespace engine
