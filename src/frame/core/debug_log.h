#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

#include "frame/vocabulary.h"

namespace frame {

/// The one way in which the game writes developer messages. `context` is the node that a message is about.
class DebugLog {
 public:
  static void Log(std::string_view message, Ref<Node> context = nullptr);
  static void LogWarning(std::string_view message, Ref<Node> context = nullptr);
  static void LogError(std::string_view message, Ref<Node> context = nullptr);

  template <class... Args>
  static void LogFormat(fmt::format_string<Args...> format, Args&&... args) {
    Log(fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void LogWarningFormat(fmt::format_string<Args...> format, Args&&... args) {
    LogWarning(fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void LogErrorFormat(fmt::format_string<Args...> format, Args&&... args) {
    LogError(fmt::format(format, std::forward<Args>(args)...));
  }

  static void EditorLog(std::string_view message) { Log(message); }
  static void EditorLogWarning(std::string_view message) { LogWarning(message); }
  static void EditorLogError(std::string_view message) { LogError(message); }

  /// For what must not happen: throws, which ends the hook or routine that is running.
  [[noreturn]] static void Exception(const std::string& message);
};

}  // namespace frame
