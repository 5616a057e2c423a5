/*
 * Reads the command line, plays one game until it quits and turns a failure into a message and
 * exit code 1.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <random>

#include "app/game.h"
#include "app/start_problem.h"
#include "engine/device/device.h"

// NOLINTNEXTLINE(bugprone-exception-escape): it catches what its work throws; the rest would be a fault of ours
int main(int argc, char** argv) {
  CLI::App commandLine("Three Gates, an action role-playing game.");
  app::Options options{.dataFolder = app::DefaultDataFolder()};
  app::AddOptions(commandLine, options);
  // Returns from main by itself on a bad option, --help or --version.
  CLI11_PARSE(commandLine, argc, argv);

  try {
    // The game is a temporary, so its destructor has finished before main returns 0.
    app::Game(options, {.seed = static_cast<std::int32_t>(std::random_device()())}).RunUntilQuit();
    // StartProblem is itself a std::exception, so its handler must come first.
    return 0;
  } catch (const app::StartProblem& problem) {
    const std::string message = problem.Describe(options);
    fmt::print(stderr, "threegates: {}\n", message);
    engine::Device::ShowAlert(app::StartProblem::Title(options), message);
    return 1;
  } catch (const std::exception& error) {
    fmt::print(stderr, "threegates: {}\n", error.what());
    return 1;
  }
}
