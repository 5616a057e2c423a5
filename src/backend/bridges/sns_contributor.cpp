/*
 * Captures the screen into one fixed file and polls each frame until that file appears or time
 * runs out, then answers everyone who waits. `onCaptured` doubles as the sign that a capture is
 * pending.
 */
#include "backend/bridges/sns_contributor.h"

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/device/screen.h"
#include "engine/scene/component_type.h"
#include "platform/share/share.h"

namespace backend {

REGISTER_COMPONENT(SnsContributor)

std::string SnsContributor::CapturedImagePath() { return DataFolder() / CapturedImageName; }

void SnsContributor::CaptureCurrentScreen(Action<bool, const std::string&> onFinished) {
  if (onCaptured.IsEmpty()) {
    std::error_code ignored;
    // A file left from an earlier capture would pass at once for the new one.
    std::filesystem::remove(CapturedImagePath(), ignored);
    StartRoutine(CaptureAfterFrame());
    trialSecondRemaining = TrialDuration;
  }
  onCaptured.Add(std::move(onFinished));
}

void SnsContributor::Post(std::string_view tweetText, std::string_view tweetURL, const std::string& imgPath) const {
  platform::Share(tweetText, tweetURL, imgPath);
}

Routine SnsContributor::CaptureAfterFrame() {
  co_await EndOfFrame();
  try {
    Screen::SaveScreenshot(CapturedImagePath());
  } catch (const std::exception& error) {
    Log::Alert(error.what());
  }
}

void SnsContributor::EachFrame() {
  if (onCaptured.IsEmpty()) return;
  const std::string path = CapturedImagePath();
  std::error_code ignored;
  const bool exists = std::filesystem::is_regular_file(path, ignored);
  // With quarter-second frames, the fourth one without a file brings the second to zero and
  // reports false.
  if (!exists) {
    trialSecondRemaining -= Time::Delta();
    if (trialSecondRemaining > 0) return;
  }
  // Emptied before the call, so a callback can start a new capture.
  std::exchange(onCaptured, {})(exists, path);
}

}  // namespace backend
