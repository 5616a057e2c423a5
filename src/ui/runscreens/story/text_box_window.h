#pragma once

#include "engine/tween/tween.h"
#include "ui/toolkit/ui_control_base.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace ui {

/// The base of the windows that tell something in a box which slides up at the foot of the screen.
class TextBoxWindow : public UIControlBase {
 public:
  virtual void ShowWindow();
  void HideWindow();

 protected:
  Ref<Text> text;
  Ref<Node> window;
  Ref<CanvasGroup> fadeCanvasGroup;
  Ref<RectTransform> fadeRectransform;
  FIELDS(text, window, fadeCanvasGroup, fadeRectransform)

 private:
  static constexpr float SlideSeconds = 0.3f;
  static constexpr float SlideDistance = 80;

  Sequence slide;
};

}  // namespace ui
