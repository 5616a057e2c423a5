/*
 * Runs one scripted play of the game and turns everything that went wrong into lines on standard
 * error and an exit status, 0 for none and 1 otherwise. The command line fills one request, which
 * is then handed down whole. The kill watch is set before the game launches, the script is played,
 * and with a trace on, the files left behind are listed once the game is gone. Failures from each
 * stage end in the same list of problems.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>
#include <iostream>

#include "engine/core/crypto.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/moments.h"
#include "engine/core/trace.h"
#include "engine/device/screen.h"
#include "engine/render/program_store.h"
#include "playtest/preview.h"
#include "playtest/script.h"
#include "support/temp_folder.h"

namespace {

struct Request {
  playtest::PlayerConfig config;
  std::string script;
  std::filesystem::path shotFolder = ".";
  std::string previewedTemplate;
  std::filesystem::path trace;
  std::string killMoment, killArmingMoment;
};

/// Ends the trace with the files that the game left, so that two traces also compare its saves and its back end's.
/// The programs kept for the driver are left out: a play that draws keeps them, and one that does not, none.
void TraceFilesLeft(const std::filesystem::path& dataFolder) {
  std::vector<std::filesystem::path> files;
  for (auto entry = std::filesystem::recursive_directory_iterator(dataFolder);
       entry != std::filesystem::recursive_directory_iterator(); ++entry) {
    // The whole path is compared, so only the folder directly under the data folder is passed
    // over, not a deeper one of the same name.
    if (entry->is_directory() && entry->path() == dataFolder / engine::gl::KeptProgramsFolder) {
      entry.disable_recursion_pending();
    } else if (std::filesystem::is_regular_file(entry->symlink_status())) {
      // Judged without following links, so a link is not listed. The path is kept relative, as two
      // plays may use different data folders.
      files.push_back(entry->path().lexically_relative(dataFolder));
    }
  }
  // Directory order is unspecified; unsorted, two equal folders could give different traces.
  std::ranges::sort(files);
  for (const auto& file : files) {
    const auto bytes = engine::ReadFile(dataFolder / file);
    engine::Trace::Write("file", "{} {}", file.string(), engine::Sha256Hex(bytes.value_or("")));
  }
}

/// Kills this process, as the system would, at the Nth moment whose name begins so ("file:#3"), counted from the
/// first moment named `arming`, or from the start when that is empty.
void KillAt(const std::string& moment, const std::string& arming) {
  // "file:#3" splits into the prefix "file:" and 3. Without a '#' the whole text is the prefix and
  // the first match kills.
  const auto mark = moment.rfind('#');
  const std::string prefix = moment.substr(0, mark);
  const int nth = mark == std::string::npos ? 1 : std::stoi(moment.substr(mark + 1));
  engine::WatchMoments([=, isArmed = arming.empty(), count = 0](std::string_view passed) mutable {
    if (!isArmed) {
      // The arming moment must match in full, and is not itself counted even if it begins with the
      // prefix.
      isArmed = passed == arming;
      return;
    }
    // The count rises only on a match: for "file:#3", the moments file:a, reply:b, file:c, file:d
    // kill at file:d.
    if (!passed.starts_with(prefix) || ++count < nth) return;
    fmt::print("killed at {}\n", passed);
    // SIGKILL leaves no chance to flush, so the line would be lost if standard output is buffered.
    std::fflush(stdout);
    std::raise(SIGKILL);
  });
}

/// Gives what went wrong, a line each.
std::vector<std::string> Play(const Request& request) {
  // Opened before the player is made, since its constructor launches the game and already writes
  // to the trace.
  if (!request.trace.empty()) engine::Trace::Open(request.trace);
  playtest::Player player(request.config);
  playtest::Script script(player, request.shotFolder);
  try {
    if (!request.previewedTemplate.empty()) playtest::Preview(player, request.previewedTemplate);
    if (request.script == "-") {
      script.Play(std::string(std::istreambuf_iterator<char>(std::cin), {}), "stdin");
    } else {
      script.PlayFile(request.script);
    }
  } catch (const std::exception& error) {
    // The player was made outside the try block, so the game still stands where it failed and can
    // be pictured.
    const auto picture = request.shotFolder / "failure.png";
    engine::Guarded("the failure's screenshot", [&picture] { engine::Screen::SaveScreenshot(picture); });
    return {fmt::format("{}\n  the screen is in {}", error.what(), picture.string())};
  }
  std::vector<std::string> problems;
  for (const std::string& text : script.Overflows()) problems.push_back("a text overflows its box in " + text);
  return problems;
}

}  // namespace

// NOLINTNEXTLINE(bugprone-exception-escape): it catches what its work throws; the rest would be a fault of ours
int main(int argc, char** argv) {
  // Declared first, so it outlives the play and the listing of its files.
  const test::TempFolder emptyDataFolder;
  Request request{.config = {.game = {.dataFolder = emptyDataFolder.Path()}, .draws = true}};

  CLI::App commandLine("Plays Three Gates from a script, off screen. Without --data it starts from an empty folder.");
  app::AddOptions(commandLine, request.config.game);
  commandLine.add_option("--seed", request.config.seed, "Seeds the game and the monkey");
  // The leading '!' makes the flag store false, so giving it turns drawing off.
  commandLine.add_flag("!--no-draw", request.config.draws, "Draws only for screenshots, which is much faster");
  commandLine.add_option("--shots", request.shotFolder, "The folder for screenshots")->type_name("DIR");
  commandLine.add_option("--template", request.previewedTemplate, "Shows this template alone once the game has booted")
      ->type_name("ADDRESS");
  commandLine.add_option("--trace", request.trace, "Writes the game's events there, a line each with its frame")
      ->type_name("FILE");
  commandLine
      .add_option("--kill-at", request.killMoment,
                  "Kills the game at the Nth moment whose name begins with NAME: file:NAME, reply:FUNCTION, "
                  "run-credited")
      ->type_name("NAME[#N]");
  commandLine.add_option("--kill-after", request.killArmingMoment, "Counts the moments of --kill-at from this one on")
      ->type_name("NAME");
  commandLine.add_option("script", request.script, "A file, or - for standard input")->required();
  commandLine.footer(playtest::Script::CommandHelp());
  CLI11_PARSE(commandLine, argc, argv);
  // Known only after parsing. A preview has no scenes and so perhaps no controls, which the watch
  // would take for a hang.
  request.config.watchesSilence = request.previewedTemplate.empty();
  if (!request.killMoment.empty()) KillAt(request.killMoment, request.killArmingMoment);

  std::vector<std::string> problems;
  try {
    problems = Play(request);
    if (engine::Trace::IsOn()) TraceFilesLeft(request.config.game.dataFolder);
  } catch (const std::exception& error) {
    problems.emplace_back(error.what());
  }
  // A frame that catches an error already throws; this gathers what is still held, such as errors
  // from closing the game.
  for (const std::string& error : engine::CaughtErrors::Take()) problems.push_back("caught: " + error);
  for (const std::string& problem : problems) fmt::print(stderr, "{}\n", problem);
  return problems.empty() ? 0 : 1;
}
