/*
 * Animates a hint with three sequences that Init builds once and leaves paused: an entry move, an
 * endless bob and an endless blink. Play restarts the entry and the blink together, and a callback
 * at the end of the entry makes the bob the current sequence. Pause and Resume act on
 * currentSequence and the blink, so they need not know which phase is running.
 */
#include "ui/runscreens/hud/field_next_floor_advertize.h"

#include "engine/scene/component_type.h"
#include "engine/scene/rect_transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"

namespace ui {

REGISTER_COMPONENT(FieldNextFloorAdvertize)

void FieldNextFloorAdvertize::Init() {
  RectTransform& hint = tweenControlGroup->GetRect();
  const Vector2 rest = hint.AnchoredPosition();
  const Vector2 low = rest - Vector2{0, tweenWaveLength};

  // With the default values one round takes 0.75 s down, 0.75 s up and 0.4 s of rest, 1.9 s in
  // all.
  bobSequence = Sequence::Create()
                    .Append(Tweens::AnchoredMove(hint, rest, 0))
                    .Append(Tweens::AnchoredMove(hint, low, tweenDuration).SetEase(Ease::InSine))
                    .Append(Tweens::AnchoredMove(hint, rest, tweenDuration).SetEase(Ease::OutSine))
                    .AppendInterval(tweenWaveInterval);
  bobSequence.SetLoops(Tween::Endless).Pause();

  alphaSequence = Sequence::Create()
                      .Append(Tweens::Fade(*tweenControlGroup, 0, 0))
                      .Append(Tweens::Fade(*tweenControlGroup, 1, tweenBlinkDuration).SetEase(Ease::OutSine))
                      .Append(Tweens::Fade(*tweenControlGroup, 0, tweenBlinkDuration).SetEase(Ease::InSine));
  alphaSequence.SetLoops(Tween::Endless).Pause();

  hint.SetAnchoredPosition(low);
  tweenControlGroup->SetAlpha(0);
  enterSequence = Sequence::Create()
                      .Append(Tweens::AnchoredMove(hint, rest, tweenDuration).SetEase(Ease::InSine))
                      .AppendInterval(tweenWaveInterval)
                      .AppendCallback(Bind([this] {
                        currentSequence = bobSequence;
                        currentSequence.Restart();
                      }));
  // Play restarts this sequence for each showing, so it must outlive its own completion.
  enterSequence.SetAutoKill(false).Pause();
  Stop();
}

void FieldNextFloorAdvertize::Play() {
  CompleteCurrent();
  GetNode().SetActive(true);
  alphaSequence.Restart();
  currentSequence = enterSequence;
  currentSequence.Restart();
  if (isPause) currentSequence.Pause();
}

void FieldNextFloorAdvertize::Stop() {
  alphaSequence.Pause();
  CompleteCurrent();
  GetNode().SetActive(false);
  currentSequence = {};
}

void FieldNextFloorAdvertize::Pause() {
  isPause = true;
  currentSequence.Pause();
  alphaSequence.Pause();
}

void FieldNextFloorAdvertize::Resume() {
  isPause = false;
  currentSequence.Play();
  alphaSequence.Play();
}

void FieldNextFloorAdvertize::Reset() {
  isPause = false;
  Stop();
}

void FieldNextFloorAdvertize::WhenDestroyed() {
  for (const Sequence& sequence : {enterSequence, bobSequence, alphaSequence}) sequence.Kill();
}

void FieldNextFloorAdvertize::CompleteCurrent() {
  if (!currentSequence.IsPlaying()) return;
  currentSequence.Complete();
  // currentSequence is read anew here: if completing the entry runs its callback, the bob started
  // there is the one that gets paused.
  currentSequence.Pause();
}

}  // namespace ui
