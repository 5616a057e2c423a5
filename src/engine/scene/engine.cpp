#include "engine/scene/engine.h"

#include <malloc.h>

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/assets/downloadable_content.h"
#include "engine/assets/http.h"
#include "engine/core/files.h"
#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "engine/core/per_boot.h"
#include "engine/core/random.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

struct Lifecycle {
  Event<bool> onPause;
  Event<> onQuit;
  bool isQuitRequested = false;
};

PerBoot<Lifecycle> lifecycle;

}  // namespace

Engine::Engine(const EngineConfig& config) {
  // Statics may have been used while no engine stood.
  RunShutdownActions();
  // Otherwise each thread that allocates may come to hold a heap of its own, and the software driver alone draws on
  // a thread a core, each heap keeping what was freed in it; two serve the few threads that allocate much.
  mallopt(M_ARENA_MAX, 2);
  if (!config.contentFolder.empty()) Assets::Mount(Pack::Open(config.contentFolder / BuiltInPackName));
  if (config.mountsBundles) DownloadableContent::MountLocalBundles(config.contentFolder);
  SetDataFolder(config.dataFolder);
  Time::SetWallClock(config.wallClock);
  Random::Boot(config.seed, config.repeatable);
  if (config.repeatable) Http::HoldReplies();
  World::Get();
}

Engine::~Engine() {
  Guarded("quitting", OnQuit());
  World::Get().Clear();
  RunShutdownActions();
}

void Engine::RunFrame(float realSeconds) {
  const int steps = Time::StepsFor(realSeconds);
  const float gameSeconds = std::min(realSeconds, Time::MaxDelta) / static_cast<float>(steps);
  for (int step = 1; step <= steps; ++step) {
    Time::Advance(realSeconds / static_cast<float>(steps), gameSeconds);
    FrameLoop::RunFrame(/*draws=*/step == steps);
  }
}

Event<bool>& Engine::OnPause() { return lifecycle->onPause; }
Event<>& Engine::OnQuit() { return lifecycle->onQuit; }
void Engine::RequestQuit() { lifecycle->isQuitRequested = true; }
bool Engine::IsQuitRequested() { return lifecycle->isQuitRequested; }

}  // namespace engine
