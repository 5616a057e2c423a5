#include "app/game.h"

#include "app/app_main.h"
#include "app/start_problem.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_output.h"
#include "engine/core/files.h"
#include "engine/scene/template.h"
#include "engine/text/font.h"

namespace app {

Game::Game(const Options& options, const Surroundings& surroundings)
    : lock(options.dataFolder),
      backEnd(options, surroundings.wallClock),
      engine({.dataFolder = options.dataFolder,
              .contentFolder = DefaultContentFolder(),
              .seed = surroundings.seed,
              .wallClock = surroundings.wallClock,
              .repeatable = surroundings.repeatable}),
      window({.title = "Three Gates", .size = options.size, .offScreen = surroundings.offScreen}) {
  // A missing font must stop the start, not each text in turn.
  Font::Get(FontWeight::Bold);
  backEnd.Connect();
  if (!surroundings.offScreen) AudioOutput::OpenDevice();
  Assets::Get<Template>("Scenes/Startup")->Instantiate()->GetComponentInChildren<AppMain>()->SetOptions(options);
}

}  // namespace app
