#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/device/bitmap.h"

namespace CLI {
class App;
}

namespace app {

/// What the command line says about one start of the game.
struct Options {
  std::filesystem::path dataFolder;
  /// Empty runs the back end inside the process.
  std::string serverUrl;
  /// A tag such as "en", which replaces the stored language. Empty keeps it.
  std::string language;
  std::optional<engine::PixelSize> size;
  /// Turns the developer tools and the log on.
  bool dev = false;
  /// "viewer" or "store" starts that developer scene instead of the game.
  std::string scene;
};

/// Declares the game's options on a command line, to be read into `options`.
void AddOptions(CLI::App& commandLine, Options& options);

/// "threegates" in the user's XDG data folder.
std::filesystem::path DefaultDataFolder();

}  // namespace app
