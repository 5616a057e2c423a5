#pragma once

#include "engine/tween/tween.h"
#include "frame/vocabulary.h"

namespace engine {
class CanvasGroup;
}

namespace ui {

/// The bobbing, blinking hint that the way to the next floor is open.
class FieldNextFloorAdvertize final : public Component {
 public:
  void Init();
  void Play();
  void Stop();
  void Pause();
  void Resume();
  void Reset();

 private:
  void WhenDestroyed() override;
  void CompleteCurrent();

  Ref<CanvasGroup> tweenControlGroup;
  float tweenDuration = 0.75f;
  float tweenBlinkDuration = 0.5f;
  float tweenWaveInterval = 0.4f;
  float tweenWaveLength = 25;
  FIELDS(tweenControlGroup, tweenDuration, tweenBlinkDuration, tweenWaveInterval, tweenWaveLength)

  Sequence enterSequence, bobSequence, alphaSequence;
  /// The entry or the bobbing; the blinking runs beside both.
  Sequence currentSequence;
  bool isPause = false;
};

}  // namespace ui
