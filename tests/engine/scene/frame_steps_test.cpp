#include "engine/core/frame_loop.h"
#include "engine/core/time.h"
#include "support/engine_test.h"

namespace engine {
namespace {

struct FrameSteps : test::EngineTest {
  FrameSteps() {
    FrameLoop::Add(Phase::Update, [this] { updates.push_back(Time::Delta()); });
    FrameLoop::Add(Phase::Draw, [this] { ++draws; });
  }

  std::vector<float> updates;
  int draws = 0;
};

// A slow machine's frame is played in short steps, so that a fight goes as it does at full speed, and is drawn once.
TEST_F(FrameSteps, ASlowFrameIsPlayedInShortStepsAndDrawnOnce) {
  const struct {
    float realSeconds;
    int steps;
  } cases[] = {
      {1.0f / 60, 1}, {1.0f / 30, 1}, {1.0f / 29, 2}, {0.1f, 3}, {0.101f, 4}, {Time::MaxDelta, 10}, {2, 10}, {0, 1},
  };
  for (const auto& c : cases) {
    updates.clear();
    draws = 0;
    const double gameBefore = Time::PreciseNow();
    const float realBefore = Time::RealNow();
    RunFrames(1, c.realSeconds);
    ASSERT_EQ(updates.size(), c.steps) << c.realSeconds;
    EXPECT_EQ(draws, 1) << c.realSeconds;
    const float step = std::min(c.realSeconds, Time::MaxDelta) / static_cast<float>(c.steps);
    for (const float delta : updates) EXPECT_FLOAT_EQ(delta, step) << c.realSeconds;
    EXPECT_NEAR(Time::PreciseNow() - gameBefore, std::min(c.realSeconds, Time::MaxDelta), 1e-5) << c.realSeconds;
    EXPECT_NEAR(Time::RealNow() - realBefore, c.realSeconds, 1e-3) << c.realSeconds;
  }
}

}  // namespace
}  // namespace engine
