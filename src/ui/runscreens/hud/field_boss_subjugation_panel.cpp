/*
 * Plays the banner of a defeated boss from two sequences built once, with `currentSequence` naming
 * the one started last. When the entry and its wait are over, `onTouchTrigger` is set, and from
 * then on `EachFrame` passes taps to `OnTouch`. The trigger that `Play` supplies starts the exit,
 * and `OnLeft` reports its end.
 */
#include "ui/runscreens/hud/field_boss_subjugation_panel.h"

#include "data/master/ids/sound_ids.h"
#include "engine/device/input.h"
#include "engine/scene/component_type.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "frame/sound/sound_manager.h"
#include "ui/runscreens/run_labels.h"
#include "ui/toolkit/transitions/do_tween_module.h"

namespace ui {

REGISTER_COMPONENT(FieldBossSubjugationPanel)

void FieldBossSubjugationPanel::Init() {
  isPause = false;
  currentSequence = {};

  // The exit comes first, because making the entry moves the banner away from its home.
  RectTransform& banner = tweenControlGroup->GetRect();
  exitSequence =
      DOTweenModule::FadeSlideOut(TweenDirection::RIGHT, banner, *tweenControlGroup,
                                  Bind(&FieldBossSubjugationPanel::OnLeft), tweenDuration, 0, tweenMoveLength);
  // Both sequences are kept after they finish, so that they can be restarted for each boss.
  // `WhenDestroyed` kills them.
  exitSequence.SetAutoKill(false).Pause();
  // With the default times the banner arrives after 1 second and takes taps from the third second
  // on.
  enterSequence = Sequence::Create()
                      .Append(DOTweenModule::FadeSlideIn(TweenDirection::LEFT, banner, *tweenControlGroup, nullptr,
                                                         tweenDuration, tweenStartDelay, tweenMoveLength))
                      .AppendCallback(Bind(&FieldBossSubjugationPanel::OnArrived))
                      .AppendInterval(waitInterval);
  enterSequence.OnComplete(Bind([this] { onTouchTrigger = onCompleteEnter; })).SetAutoKill(false).Pause();

  Stop();
  UnregisterCallbacks();
  GetNode().SetActive(false);
}

void FieldBossSubjugationPanel::RegisterCompleteCallback(Action<> waitStart, BeginEnding beginEnding,
                                                         Action<> complete) {
  onWaitStart = std::move(waitStart);
  onBeginEnding = std::move(beginEnding);
  onCompleteExit = std::move(complete);
}

void FieldBossSubjugationPanel::UnregisterCallbacks() { onTouchTrigger = onWaitStart = onCompleteExit = nullptr; }

void FieldBossSubjugationPanel::SetFloorCount(int floor) { floorText->SetText(FloorLabel(floor)); }

void FieldBossSubjugationPanel::SetBossName(std::string_view name) { bossNameText->SetText(name); }

void FieldBossSubjugationPanel::PlayShowAnimation(Action<> onComplete) {
  // Comes before the node is activated, because completing a running exit can reach `OnLeft`,
  // which deactivates it.
  Settle();
  onCompleteEnter = std::move(onComplete);
  GetNode().SetActive(true);
  tweenControlGroup->GetNode().SetActive(true);
  currentSequence = enterSequence;
  currentSequence.Restart();
  // During a pause the entry is only rewound, without blocking touches, and `Resume` plays it.
  if (isPause) {
    currentSequence.Pause();
  } else {
    touchBlockHandle = TouchBlockManager::Instance()->BeginMaskTrigger();
  }
}

void FieldBossSubjugationPanel::PlayHideAnimation() {
  Settle();
  currentSequence = exitSequence;
  currentSequence.Restart();
}

void FieldBossSubjugationPanel::Pause() {
  isPause = true;
  currentSequence.Pause();
}

void FieldBossSubjugationPanel::Resume() {
  isPause = false;
  currentSequence.Play();
}

void FieldBossSubjugationPanel::Stop() {
  Settle();
  // Cleared after `Settle`, since completing the entry may just have set it.
  onTouchTrigger = nullptr;
  currentSequence = {};
}

void FieldBossSubjugationPanel::Reset() {
  isPause = false;
  Stop();
}

void FieldBossSubjugationPanel::EachFrame() {
  tapPrompt->SetActive(static_cast<bool>(onTouchTrigger));
  if (!onTouchTrigger) return;
  EndTouchBlock();
  // Only a touch that begins in this frame counts, so a finger already resting on the screen does
  // not dismiss the banner.
  if (Input::TouchCount() > 0 && Input::Touches().front().phase == TouchPhase::Began) OnTouch();
}

void FieldBossSubjugationPanel::WhenDestroyed() {
  enterSequence.Kill();
  exitSequence.Kill();
  EndTouchBlock();
}

void FieldBossSubjugationPanel::OnTouch() {
  // The first tap asks, and asks only once. Taps before the answer do nothing, because
  // `isWaitSecondTouch` is still false. An answer of false runs the trigger at once, and true
  // leaves it to the next tap.
  if (!std::exchange(isTouched, true)) {
    onBeginEnding(Bind([this](bool waitsForAnother) {
      isWaitSecondTouch = waitsForAnother;
      if (!waitsForAnother) onTouchTrigger.Take()();
    }));
  } else if (std::exchange(isWaitSecondTouch, false)) {
    onTouchTrigger.Take()();
  }
}

void FieldBossSubjugationPanel::OnArrived() {
  SoundManager::Instance()->Play(SoundId::EpicSE);
  onWaitStart();
}

void FieldBossSubjugationPanel::OnLeft() {
  // Lets the first tap on the next banner ask again.
  isTouched = isWaitSecondTouch = false;
  onCompleteExit();
  GetNode().SetActive(false);
}

void FieldBossSubjugationPanel::Settle() {
  // A copy is used because a callback run by `Complete` may put another sequence into
  // `currentSequence`.
  if (const Sequence running = currentSequence; running.IsPlaying()) {
    running.Complete();
    running.Pause();
  }
  EndTouchBlock();
}

void FieldBossSubjugationPanel::EndTouchBlock() {
  const auto blocks = TouchBlockManager::Instance();
  // The handle is left empty, so calling this every frame ends the block once. The manager may be
  // absent, as it is checked here.
  if (touchBlockHandle && blocks) blocks->EndMask(std::exchange(touchBlockHandle, {}));
}

}  // namespace ui
