/*
 * Answers questions about the machine from `uname` and Linux system files, and passes the
 * clipboard, addresses and the sleep setting between the game and the desktop. For those three,
 * `IsOnScreen` decides how far a call goes: without a visible window it touches only the state in
 * `Desktop`.
 */
#include "engine/device/device.h"

#include <SDL.h>
#include <fmt/format.h>
#include <sys/utsname.h>

#include <fstream>

#include "engine/core/log.h"
#include "engine/core/per_boot.h"
#include "engine/core/strings.h"
#include "engine/device/window.h"
#include "engine/render/gl.h"

namespace engine {
namespace {

struct Desktop {
  std::string clipboard;
  Event<std::string_view> onUrlOpened;
  bool isSleepAllowed = true;
};

PerBoot<Desktop> desktop;

bool IsOnScreen() { return Window::Current() && !Window::Current()->IsOffScreen(); }

utsname SystemNames() {
  utsname names{};
  uname(&names);
  return names;
}

/// The first line of a system file that starts with `label`, from after its colon if it has one.
std::string SystemValue(const char* file, std::string_view label = "") {
  std::ifstream stream(file);
  for (std::string line; std::getline(stream, line);) {
    // Without a colon `find` gives `npos`, and adding 1 wraps it to 0, so the whole line is kept.
    // An empty label fits the first line.
    if (line.starts_with(label)) return std::string(Trim(std::string_view(line).substr(line.find(':') + 1)));
  }
  return {};
}

}  // namespace

std::string Device::Name() { return SystemNames().nodename; }

std::string Device::Model() {
  const std::string product = SystemValue("/sys/class/dmi/id/product_name");
  return product.empty() ? fmt::format("PC ({})", SystemNames().machine) : product;
}

std::string Device::OperatingSystem() {
  const utsname names = SystemNames();
  return fmt::format("{} {}", names.sysname, names.release);
}

int Device::ProcessorMegahertz() {
  const auto kilohertz = ParseInt(SystemValue("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq"));
  // The system file counts in kilohertz: 3600000 gives 3600. Without it the current speed from
  // /proc/cpuinfo serves, cut at the point, so "2400.123" gives 2400.
  if (kilohertz) return *kilohertz / 1000;
  const std::string current = SystemValue("/proc/cpuinfo", "cpu MHz");
  return ParseInt(current.substr(0, current.find('.'))).value_or(0);
}

std::string Device::GraphicsName() { return gl::DeviceName(); }

std::string Device::Clipboard() {
  if (!IsOnScreen()) return desktop->clipboard;
  // SDL hands over a copy that must go back through `SDL_free`.
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

void Device::SetClipboard(std::string_view text) {
  desktop->clipboard = text;
  if (IsOnScreen()) SDL_SetClipboardText(desktop->clipboard.c_str());
}

void Device::OpenUrl(std::string_view url) {
  const std::string lowered = ToLower(url);
  if (!lowered.starts_with("https://") && !lowered.starts_with("http://") && !lowered.starts_with("mailto:")) {
    return Log::Alert(fmt::format("will not open \"{}\": it is no web or mail address", url));
  }
  if (IsOnScreen() && SDL_OpenURL(std::string(url).c_str()) != 0) {
    Log::Alert(fmt::format("cannot open {}: {}", url, SDL_GetError()));
  }
  // Listeners hear of each accepted address, even when no window is on screen or the system failed
  // to open it.
  desktop->onUrlOpened(url);
}

void Device::ShowAlert(const std::string& title, const std::string& message) {
  if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) return;
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

Event<std::string_view>& Device::OnUrlOpened() { return desktop->onUrlOpened; }
bool Device::IsSleepAllowed() { return desktop->isSleepAllowed; }

void Device::SetSleepAllowed(bool allowed) {
  // Remembered as well as applied, since a window opened later reads it when it starts the video
  // driver.
  desktop->isSleepAllowed = allowed;
  if (IsOnScreen()) allowed ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
}

}  // namespace engine
