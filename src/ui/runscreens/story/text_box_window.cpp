#include "ui/runscreens/story/text_box_window.h"

#include "ui/toolkit/transitions/do_tween_module.h"

namespace ui {

void TextBoxWindow::ShowWindow() {
  // A slide takes the box's present place for its home, so the last one must have arrived.
  slide.Complete();
  window->SetActive(true);
  slide = DOTweenModule::FadeSlideIn(TweenDirection::DOWN, *fadeRectransform, *fadeCanvasGroup, nullptr, SlideSeconds,
                                     0, SlideDistance);
}

void TextBoxWindow::HideWindow() { window->SetActive(false); }

}  // namespace ui
