#include "app/game.h"

#include "app/app_main.h"
#include "app/start_problem.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_output.h"
#include "engine/core/files.h"
#include "engine/scene/template.h"
#include "engine/text/font.h"

namespace app {
namespace {

/// The splash's ground, which the window shows until the splash is drawn.
constexpr engine::Color LaunchColour{0x14 / 255.0f, 0x12 / 255.0f, 0x32 / 255.0f};

}  // namespace

Game::Game(const Options& options, const Surroundings& surroundings)
    : lock(options.dataFolder),
      backEnd(options, surroundings.wallClock),
      engine({.dataFolder = options.dataFolder,
              .contentFolder = DefaultContentFolder(),
              .seed = surroundings.seed,
              .wallClock = surroundings.wallClock,
              .repeatable = surroundings.repeatable}),
      window({.title = "Three Gates",
              .size = options.size,
              .offScreen = surroundings.offScreen,
              .launchColour = LaunchColour}) {
  // A missing font must stop the start, not each text in turn.
  Font::Get(FontWeight::Bold);
  backEnd.Connect();
  if (!surroundings.offScreen) AudioOutput::OpenDevice();
  Assets::Get<Template>("Scenes/Startup")->Instantiate()->GetComponentInChildren<AppMain>()->SetOptions(options);
}

}  // namespace app
