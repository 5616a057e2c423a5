#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <string_view>

namespace engine {

/// A record of what happens in a game, a line per event headed by its frame, so that two plays of one script can be
/// compared line by line. It is off unless a file is given, and outlasts the engine, so that one record can span
/// several starts of the game. Main thread only.
class Trace {
 public:
  /// Truncates the file. Throws when it cannot be written.
  static void Open(const std::filesystem::path& file);
  static void Close();
  static bool IsOn();

  /// `event` is one word, such as "hit"; the details are the rest of the line, formatted only while the trace is on.
  template <class... Args>
  static void Write(std::string_view event, fmt::format_string<Args...> details, Args&&... args) {
    if (IsOn()) WriteLine(event, fmt::format(details, std::forward<Args>(args)...));
  }

 private:
  static void WriteLine(std::string_view event, std::string_view details);
};

}  // namespace engine
