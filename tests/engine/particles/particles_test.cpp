/*
 * Builds particle systems and a trail from JSON, runs time on and counts what is alive. The counts
 * follow from rate, life and elapsed time, which is how freezing, dying out and restarting show.
 */
#include "engine/particles/particle_system.h"
#include "engine/particles/trail_renderer.h"
#include "engine/scene/template.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using ParticlesTest = test::EngineTest;

TEST_F(ParticlesTest, APauseFreezesAndResumesWithoutASecondBurst) {
  const auto system = Make(R"({"ParticleSystem": {"burst": 5, "life": 0.5}})")->GetComponent<ParticleSystem>();
  RunSeconds(0.2f);
  system->Pause();
  // Stop on a paused system must not end the freeze, and neither must the second Pause. At Play
  // the burst is 0.2 s old: it is alive at 0.4 s and gone at 0.6 s of its 0.5 s life.
  system->Stop();
  RunSeconds(2);
  system->Pause();
  system->Play();
  RunSeconds(0.2f);
  EXPECT_EQ(system->ParticleCount(), 5);
  RunSeconds(0.2f);
  EXPECT_EQ(system->ParticleCount(), 0);

  system->Restart();
  RunFrames();
  EXPECT_EQ(system->ParticleCount(), 5);
}

TEST_F(ParticlesTest, AStoppedLoopDiesOutButItsClonePlays) {
  const auto system = Make(R"({"ParticleSystem": {"rate": 20, "life": 0.5, "loop": true, "duration": 0.1}})")
                          ->GetComponent<ParticleSystem>();
  RunSeconds(1);
  system->Stop();
  const auto clone = Clone(system);
  RunFrames();
  // Rate 20 times life 0.5 keeps about 10 alive. The clone copies a stopped system but starts to
  // play by itself.
  EXPECT_NEAR(system->ParticleCount(), 10, 1);
  RunSeconds(1);
  EXPECT_EQ(system->ParticleCount(), 0);
  EXPECT_NEAR(clone->ParticleCount(), 10, 1);
}

TEST_F(ParticlesTest, ATrailKeepsOnlyItsLastMomentsAndForgetsThemWhenSwitchedOff) {
  const auto trail = Make(R"({"TrailRenderer": {"time": 0.1}})")->GetComponent<TrailRenderer>();
  for (int frame = 0; frame < 30; ++frame) {
    trail->GetNode().SetPosition(trail->GetNode().Position() + Vector3::Right);
    RunFrames();
  }
  // Of the 30 places passed, about six fall within the last 0.1 s.
  EXPECT_NEAR(trail->PointCount(), 6, 1);
  trail->SetEnabled(false);
  trail->SetEnabled(true);
  EXPECT_EQ(trail->PointCount(), 0);
}

}  // namespace
}  // namespace engine
