#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/action.h"

namespace engine {

enum class LogLevel { Info, Warning, Error, Exception };

/// Developer messages, written to stderr while the log is on. Main thread only.
class Log {
 public:
  static void Write(LogLevel level, std::string_view message);
  static void Info(std::string_view message) { Write(LogLevel::Info, message); }
  static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
  static void Error(std::string_view message) { Write(LogLevel::Error, message); }

  /// For trouble that the player should be able to find out about: written even while the log is off.
  static void Alert(std::string_view message);

  static bool IsEnabled();
  static void SetEnabled(bool enabled);

  /// Raised for every message that is written.
  static Event<LogLevel, std::string_view>& OnMessage();
};

/// Exceptions that left a hook, a routine or a callback. Tests fail on any that they did not take.
class CaughtErrors {
 public:
  static void Report(std::string_view where, const std::exception& error);
  static int Count();
  /// Hands over the messages (the first hundred) and sets the count back to 0.
  static std::vector<std::string> Take();
};

/// Runs game code on the engine's behalf: an exception ends that call and nothing else.
template <class Function>
void Guarded(std::string_view where, Function&& function) {
  try {
    function();
  } catch (const std::exception& error) {
    CaughtErrors::Report(where, error);
  }
}

}  // namespace engine
