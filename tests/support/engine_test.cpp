/*
 * Boots an engine into `running` and drives it by frames, counting time in steps of FrameSeconds
 * rather than measuring it.
 */
#include "support/engine_test.h"

#include <cmath>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/scene/template.h"

namespace test {

using namespace engine;

EngineTest::EngineTest(Bundles bundles) { Reboot(bundles); }

EngineTest::~EngineTest() {
  // Shut down first, so that errors caught on the way out are reported too.
  running.reset();
  for (const std::string& error : CaughtErrors::Take()) ADD_FAILURE() << "caught: " << error;
}

void EngineTest::Reboot(Bundles bundles) {
  // emplace destroys the old engine before it builds the new one, so the two never share the
  // folder.
  running.emplace(EngineConfig{.dataFolder = dataFolder.Path(),
                               .contentFolder = DefaultContentFolder(),
                               .mountsBundles = bundles == Bundles::Mounted,
                               .seed = 1});
}

void EngineTest::RunFrames(int count, float realSeconds) {
  for (int i = 0; i < count; ++i) running->RunFrame(realSeconds);
}

void EngineTest::RunSeconds(float seconds) { RunFrames(static_cast<int>(std::lround(seconds / FrameSeconds))); }

bool EngineTest::RunUntil(const std::function<bool()>& condition, float maxSeconds) {
  for (float waited = 0; waited < maxSeconds; waited += FrameSeconds) {
    if (condition()) return true;
    RunFrames();
  }
  // Sees what the last frame did; with a maxSeconds of 0 this is the only check.
  return condition();
}

Ref<Node> EngineTest::Make(std::string_view json, Ref<Node> parent) {
  return Template::Decode("test", json)->Instantiate(parent);
}

}  // namespace test
