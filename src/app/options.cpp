/*
 * Maps the command line onto Options and finds the default data folder. Values are checked while
 * CLI11 parses, so a bad one ends as a parse error before the game is built.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <cstdlib>

#include "engine/core/strings.h"
#include "platform/app_info.h"

namespace app {
namespace {

// Both bounds are in pixels, are themselves allowed and hold for width and height alike.
constexpr int SmallestSide = 160;
constexpr int LargestSide = 8192;

engine::PixelSize ParseSize(const std::string& text) {
  const auto sides = engine::Split(text, 'x');
  // A side that is no number becomes 0, which the range check below refuses. The count check is
  // needed as well: "540x960x700" would otherwise pass as 540 by 700.
  const int width = engine::ParseInt(sides.front()).value_or(0);
  const int height = engine::ParseInt(sides.back()).value_or(0);
  if (sides.size() != 2 || std::min(width, height) < SmallestSide || std::max(width, height) > LargestSide) {
    throw CLI::ValidationError("--size", "expected a width and a height such as 540x960");
  }
  return {width, height};
}

}  // namespace

void AddOptions(CLI::App& commandLine, Options& options) {
  commandLine.failure_message(
      [](const CLI::App*, const CLI::Error& error) { return std::string(error.what()) + " (see --help)\n"; });
  commandLine.set_version_flag("--version", std::string(platform::AppInfo::Version()));
  commandLine.add_option("--language", options.language, "Sets the stored language")
      ->check(CLI::IsMember({"ja", "ko", "zh-TW", "zh-CN", "en"}));
  commandLine.add_option("--data", options.dataFolder, "The folder of the saves and downloads")->type_name("DIR");
  commandLine.add_option("--server", options.serverUrl, "A separate back end, instead of the one inside the game")
      ->type_name("URL");
  // Runs during the parse and writes through a reference, so the options must outlive it.
  const auto setSize = [&options](const std::string& text) { options.size = ParseSize(text); };
  commandLine.add_option_function<std::string>("--size", setSize, "The window's size")->type_name("WxH");
  commandLine.add_flag("--dev", options.dev, "Turns the developer tools and the log on");
  commandLine.add_option("--scene", options.scene, "Starts a developer scene")
      ->check(CLI::IsMember({"viewer", "store"}));
}

std::filesystem::path DefaultDataFolder() {
  const auto folderOf = [](const char* variable) {
    // A path cannot be built from a null pointer, so an unset variable gives an empty path.
    const char* value = std::getenv(variable);
    return std::filesystem::path(value ? value : "");
  };
  const std::filesystem::path shared = folderOf("XDG_DATA_HOME");
  // An unset, empty or relative XDG_DATA_HOME is passed over. With HOME at /home/player the result
  // is /home/player/.local/share/threegates.
  return (shared.is_absolute() ? shared : folderOf("HOME") / ".local/share") / "threegates";
}

}  // namespace app
