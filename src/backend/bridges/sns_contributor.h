#pragma once

#include <string>
#include <string_view>

#include "frame/core/singleton_behaviour.h"

namespace backend {

/// Takes a screenshot, and shares it with a text and a link.
class SnsContributor : public SingletonBehaviour<SnsContributor> {
 public:
  static constexpr std::string_view CapturedImageName = "image.png";

  static std::string CapturedImagePath();

  /// Calls back once, with whether the file appeared and its path. A request joins a capture that is pending.
  void CaptureCurrentScreen(Action<bool, const std::string&> onFinished);
  void Post(std::string_view tweetText, std::string_view tweetURL, const std::string& imgPath) const;
  /// Forgets who waits for a capture.
  void Reset() { onCaptured.Clear(); }

 private:
  /// Seconds that the file may take to appear.
  static constexpr float TrialDuration = 1;

  static Routine CaptureAfterFrame();
  void EachFrame() override;

  Event<bool, const std::string&> onCaptured;
  float trialSecondRemaining = 0;
};

}  // namespace backend
