#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "ui/runscreens/reels/field_skill_select_element.h"
#include "ui/toolkit/widgets/infinity_vertical_scroll.h"

namespace ui {

/// A strip of cards that spins behind a window and comes to rest on the first of them.
class FieldSkillSelectReel final : public Component {
 public:
  void Setup(const std::vector<FieldSkillSelectElementParameter>& parameters, int index,
             Action<int> onButtonClickedFunc);
  void Play(Action<> onComplete);
  /// Ends a running spin at once, at its resting place.
  void Stop() { tweenSequence.Complete(); }
  void AllowClick();
  /// Destroys its cards.
  void Destroy();

 private:
  // After the frame's tweens, so that no gap in the strip is ever drawn.
  void AfterFrame() override { scroller.UpdateRect(); }

  /// The window, which is as tall as a card.
  Ref<RectTransform> maskRect;
  Ref<RectTransform> elementsRootRect;
  /// Whole turns per spin.
  int cycleCount = 3;
  float actionTime = 0.5f;
  float overrunHeight = 50;
  float overrunBackActionTime = 0.2f;
  FIELDS(maskRect, elementsRootRect, cycleCount, actionTime, overrunHeight, overrunBackActionTime)

  Sequence tweenSequence;
  std::vector<Ref<FieldSkillSelectElement>> innerElements;
  InfinityVerticalScroll scroller;
};

}  // namespace ui
