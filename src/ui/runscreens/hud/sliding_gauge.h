#pragma once

#include "engine/tween/tween.h"
#include "frame/vocabulary.h"

namespace engine {
class Text;
}

namespace ui {

/// What the HUD's two gauges share: a bar that slides open while its label fades in, and closes the same way.
class SlidingGauge : public Component {
 public:
  /// True from the start of the opening to the end of the closing.
  bool IsShowing() const { return isShowing; }

  /// Does nothing while it shows, even when it is closing.
  void PlayShowAnimation();
  void PlayHideAnimation();
  virtual void Show();
  void Hide();

 protected:
  explicit SlidingGauge(float slideSeconds) : slideSeconds(slideSeconds) {}

  virtual Text& Label() const = 0;

  /// Has it close after a moment.
  void BeginHold() { wait = WaitTime; }
  void CancelHold() { wait = 0; }
  void UpdateHold(float dt);
  void KillSlide() { slide.Kill(); }

  Ref<RectTransform> targetRect;
  FIELDS(targetRect)

 private:
  static constexpr float WaitTime = 1;
  static constexpr float OpenWidth = 436;

  void Slide(float width, float labelAlpha);

  float slideSeconds;
  Sequence slide;
  float wait = 0;
  bool isShowing = false;
};

}  // namespace ui
