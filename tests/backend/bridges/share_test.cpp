/*
 * Checks the screenshot, sharing and review bridges by collecting the results of their callbacks
 * in one list. The callbacks arrive in later frames, so a test has to run the engine between a
 * request and its check.
 */
#include <gmock/gmock.h>

#include "backend/bridges/review_manager.h"
#include "backend/bridges/sns_contributor.h"
#include "engine/core/files.h"
#include "engine/device/device.h"
#include "support/engine_test.h"

namespace backend {
namespace {

using testing::ElementsAre;

struct Sharing : test::EngineTest {
  void Capture() {
    sns->CaptureCurrentScreen([this](bool success, const std::string&) { outcomes.push_back(success); });
  }

  Ref<SnsContributor> sns = Make(R"({"SnsContributor": {}})")->GetComponent<SnsContributor>();
  std::vector<bool> outcomes;
};

TEST_F(Sharing, TwoRequestsShareOneFreshScreenshot) {
  // The stale file shows that both requests wait for a new image; the old one would fail the PNG
  // check.
  ReplaceFile(SnsContributor::CapturedImagePath(), "old");
  Capture();
  Capture();
  RunSeconds(2);
  EXPECT_THAT(outcomes, ElementsAre(true, true));
  EXPECT_THAT(ReadFile(SnsContributor::CapturedImagePath()).value(), testing::StartsWith("\x89PNG"));

  sns->Post("Floor 9!", "https://example.com", SnsContributor::CapturedImagePath());
  EXPECT_EQ(Device::Clipboard(), "Floor 9! https://example.com");
}

TEST_F(Sharing, AScreenshotThatCannotBeWrittenFailsAfterASecond) {
  // A file below the image's path makes that path a directory, so no image can be written there.
  ReplaceFile(SnsContributor::CapturedImagePath() + "/in the way", "");
  Capture();
  RunSeconds(0.9f);
  EXPECT_TRUE(outcomes.empty());
  RunSeconds(0.2f);
  EXPECT_THAT(outcomes, ElementsAre(false));
}

TEST_F(Sharing, AResetStopsOnlyTheLatestReview) {
  const auto reviews = Make(R"({"ReviewManager": {}})")->GetComponent<ReviewManager>();
  reviews->RequestReview([this](bool success) { outcomes.push_back(success); });
  // Reset drops this callback, while the first request still gets its answer.
  reviews->RequestReview([](bool) { FAIL(); });
  reviews->Reset();
  RunFrames(5);
  // Without a store to rate the game in, the request is refused.
  EXPECT_THAT(outcomes, ElementsAre(false));
}

}  // namespace
}  // namespace backend
