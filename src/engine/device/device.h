#pragma once

#include <string>
#include <string_view>

#include "engine/core/action.h"

namespace engine {

/// The machine and its desktop. Unless a window is on screen, nothing here reaches outside the process.
class Device {
 public:
  /// What the player calls the machine.
  static std::string Name();
  static std::string Model();
  static std::string OperatingSystem();
  /// 0 when the system does not tell.
  static int ProcessorMegahertz();
  /// Empty until graphics have been started.
  static std::string GraphicsName();

  static std::string Clipboard();
  static void SetClipboard(std::string_view text);

  /// Hands a web or mail address to the system; anything else is refused.
  static void OpenUrl(std::string_view url);
  static Event<std::string_view>& OnUrlOpened();

  /// Shows the system's own message box and waits for it to be closed. It needs neither an engine nor a window, so it
  /// serves when the game cannot start; without a display it does nothing.
  static void ShowAlert(const std::string& title, const std::string& message);

  /// Whether the display may go to sleep while the game is idle.
  static bool IsSleepAllowed();
  static void SetSleepAllowed(bool allowed);
};

}  // namespace engine
