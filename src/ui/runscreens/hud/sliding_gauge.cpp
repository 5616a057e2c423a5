/*
 * Opens and closes a gauge by tweening the width of targetRect together with the alpha of its
 * label. The node stays active until the closing tween completes and calls Hide.
 */
#include "ui/runscreens/hud/sliding_gauge.h"

#include "engine/scene/rect_transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"

namespace ui {

void SlidingGauge::PlayShowAnimation() {
  if (isShowing) return;
  Show();
  targetRect->SetSizeDelta({0, targetRect->SizeDelta().y});
  Label().SetAlpha(0);
  Slide(OpenWidth, 1);
}

void SlidingGauge::PlayHideAnimation() {
  Slide(0, 0);
  slide.OnComplete(Bind(&SlidingGauge::Hide));
}

void SlidingGauge::Show() {
  GetNode().SetActive(true);
  isShowing = true;
}

void SlidingGauge::Hide() {
  GetNode().SetActive(false);
  isShowing = false;
}

void SlidingGauge::UpdateHold(float dt) {
  // Zero means that no hold is running, so the closing starts once, in the update that brings wait
  // down to zero or below.
  if (wait <= 0) return;
  wait -= dt;
  if (wait <= 0) PlayHideAnimation();
}

void SlidingGauge::Slide(float width, float labelAlpha) {
  KillSlide();
  const Vector2 size{width, targetRect->SizeDelta().y};
  slide = Sequence::Create()
              .Append(Tweens::SizeDelta(*targetRect, size, slideSeconds).SetEase(Ease::OutQuart))
              .Join(Tweens::Fade(Label(), labelAlpha, slideSeconds).SetEase(Ease::OutQuart));
}

}  // namespace ui
