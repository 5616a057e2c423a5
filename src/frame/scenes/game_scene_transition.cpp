/*
 * Drives a full-screen image through fade-in, hold and fade-out, with EachFrame moving its alpha.
 * StartTransition leaves the cover standing until EndTransition or CancelTransition, and
 * isExecuting stays set all that time, which blocks a second start. Hide is the common end that
 * returns the state to Ready.
 */
#include "frame/scenes/game_scene_transition.h"

#include "engine/scene/component_type.h"
#include "engine/ui/image.h"

namespace frame {

REGISTER_COMPONENT(GameSceneTransition)

void GameSceneTransition::Init(Action<> initializedCallback) {
  fadeImage->SetEnabled(false);
  UIWidget::Init(std::move(initializedCallback));
}

void GameSceneTransition::StartTransition(Color color, float fadeinDuration) {
  if (isExecuting) return;
  isExecuting = isExecutingStartTransition = true;
  fadeImage->SetColor(color.WithAlpha(fadeImage->Alpha()));
  FadeInternal(fadeinDuration, 0, [this] { isExecutingStartTransition = false; });
}

void GameSceneTransition::EndTransition(float fadeoutDuration) {
  isExecuting = true;
  isExecutingStartTransition = false;
  FadeInternal(0, fadeoutDuration, nullptr);
}

void GameSceneTransition::CancelTransition() {
  if (isExecuting) Hide();
}

void GameSceneTransition::OnTransitionFinished() { isExecuting = isExecutingStartTransition = false; }

void GameSceneTransition::FadeInternal(float fadein, float fadeout, Action<> waitFunc) {
  // A positive fadeout decides the direction, and fadein counts only without it. If both are zero,
  // the cover is full at once.
  duration = remainTime = fadeout > 0 ? fadeout : fadein;
  fadeImage->SetEnabled(true);
  if (fadeout > 0) {
    state = TransitionState::Fadeout;
  } else if (fadein > 0) {
    waitCallback = std::move(waitFunc);
    state = TransitionState::FadeIn;
  } else {
    waitFunc();
    state = TransitionState::WaitingFadeout;
  }
  fadeImage->SetAlpha(state == TransitionState::FadeIn ? 0 : 1);
}

void GameSceneTransition::EachFrame() {
  if (state != TransitionState::FadeIn && state != TransitionState::Fadeout) return;
  remainTime -= Time::Delta();
  if (remainTime > 0) {
    // With a duration of 0.6 and 0.15 left, a fade-in shows alpha 0.75 and a fade-out 0.25.
    fadeImage->SetAlpha(IsFadingOut() ? remainTime / duration : 1 - remainTime / duration);
  } else if (IsFadingOut()) {
    Hide();
  } else {
    fadeImage->SetAlpha(1);
    waitCallback.Take()();
    state = TransitionState::WaitingFadeout;
  }
}

void GameSceneTransition::Hide() {
  // A fade-in cut short still owes its callback, so it is run here; Take empties it, so it cannot
  // run again.
  waitCallback.Take()();
  OnTransitionFinished();
  state = TransitionState::Ready;
  fadeImage->SetEnabled(false);
}

}  // namespace frame
