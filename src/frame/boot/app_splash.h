#pragma once

#include "frame/vocabulary.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace frame {

/// The logo that is shown first. It swallows taps, and destroys itself at its end.
class AppSplash : public Component {
 public:
  static Ref<AppSplash> Create();

  void Play(Action<> onFinished);

 private:
  static constexpr float Duration = 2;
  static constexpr float FadeOutTime = 0.5f;
  /// The screen stays empty this long after the fade.
  static constexpr float WaitFinishTime = 0.3f;

  void Init();
  void EachFrame() override;

  Ref<Button> screen;
  Ref<Image> logo;
  FIELDS(screen, logo)

  Action<> onFinishedFunc;
  float remainingTime = 0;
  bool isPlay = false;
};

}  // namespace frame
