#pragma once

#include "ui/toolkit/transitions/do_tween_module.h"

namespace home {

/// The parts of a screen that slide in as it is shown and out as it is left. Touches are blocked meanwhile, and one tap
/// skips to the end.
class SlidingParts {
 public:
  /// The part needs a canvas group. Its present place is its home.
  void Add(RectTransform& part, TweenDirection side);

  void SlideIn();
  void SlideOut(Action<> callback);

 private:
  struct Part {
    Ref<RectTransform> rect;
    Ref<CanvasGroup> group;
    TweenDirection side;
    Vector2 home;
  };

  /// Ends the running animation, and starts an empty one.
  void Restart();

  std::vector<Part> parts;
  Sequence animationSequence;
};

}  // namespace home
