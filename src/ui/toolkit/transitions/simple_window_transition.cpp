/*
 * Fades a panel and shifts it vertically, frame by frame. Begin records the home position and sets
 * the state; EachFrame advances the time, moves the panel and, at the end, puts it back home and
 * calls back.
 */
#include "ui/toolkit/transitions/simple_window_transition.h"

#include "engine/scene/component_type.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas.h"
#include "frame/sound/sound_manager.h"
#include "ui/toolkit/transitions/easing.h"

namespace ui {

REGISTER_COMPONENT(SimpleWindowTransition)

void SimpleWindowTransition::WhenCreated() {
  canvasGroup = GetNode().GetOrAddComponent<CanvasGroup>();
  Refresh();
}

void SimpleWindowTransition::Refresh() {
  // Otherwise the place that a dropped fade had reached would become the panel's home.
  if (InTransition()) GetRect().SetAnchoredPosition(initPos);
  deltaTime = 0;
  state = TransitionState::Ready;
  initPos = GetRect().AnchoredPosition();
}

void SimpleWindowTransition::Begin(TransitionState fade, Action<> transitionCallBack) {
  if (!IsActiveAndEnabled() || InTransition()) return;
  // Reads the home position anew, so a panel moved since the last fade keeps its new place. It
  // resets the state, so it must come before the new one is set.
  Refresh();
  callBack = std::move(transitionCallBack);
  state = fade;
  canvasGroup->SetAlpha(IsFadingIn() ? 0 : 1);
}

void SimpleWindowTransition::EachFrame() {
  if (!InTransition()) return;
  const float before = std::exchange(deltaTime, deltaTime + Time::Delta());
  // True in the one frame that crosses the middle, 0.275 for a duration of 0.55, so the sound
  // plays once however long the frames are.
  if (before < fadeDuration / 2 && deltaTime >= fadeDuration / 2) PlaySound();

  const float shown = IsFadingIn() ? Easing::CubicOut(deltaTime, fadeDuration, 0, 1)
                                   : Easing::QuintInOut(deltaTime, fadeDuration, 1, 0);
  canvasGroup->SetAlpha(shown);
  if (deltaTime < fadeDuration) {
    // With a `sideMoveY` of 100, the panel sits 100 below home when `shown` is 0 and 50 below at
    // 0.5.
    return GetRect().SetAnchoredPosition(initPos + Vector2{0, (shown - 1) * static_cast<float>(sideMoveY)});
  }
  // Set before the callback, since Begin ignores new fades during a transition.
  state = TransitionState::Finish;
  GetRect().SetAnchoredPosition(initPos);
  callBack();
  // The callback may have destroyed the panel, so that is asked first.
  if (IsAlive() && !IsActiveAndEnabled()) Refresh();
}

void SimpleWindowTransition::PlaySound() const {
  const SystemSoundType sound = IsFadingIn() ? fadeInSoundType : fadeOutSoundType;
  if (sound == SystemSoundType::Unused) return;
  SoundManager::Instance()->PreloadAndPlay(MasterLoaderEnumExt::GetMasterSoundId(sound));
}

}  // namespace ui
