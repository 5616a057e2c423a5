#pragma once

#include <string_view>

#include "engine/tween/tween.h"
#include "frame/waiting/touch_block_manager.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace ui {

/// The banner of a defeated boss. It slides in with touches blocked, stays a while, and leaves at a tap.
class FieldBossSubjugationPanel final : public Component {
 public:
  /// Asked at the first tap. It answers, now or later, whether the banner must wait for another.
  using BeginEnding = Action<Action<bool>>;

  void Init();
  void RegisterCompleteCallback(Action<> waitStart, BeginEnding beginEnding, Action<> complete);
  void UnregisterCallbacks();

  void SetFloorCount(int floor);
  void SetBossName(std::string_view name);

  void Play() { PlayShowAnimation(Bind(&FieldBossSubjugationPanel::PlayHideAnimation)); }
  /// `onComplete` is what the tap does.
  void PlayShowAnimation(Action<> onComplete);
  void PlayHideAnimation();
  void Pause();
  void Resume();
  void Stop();
  void Reset();

 private:
  void EachFrame() override;
  void WhenDestroyed() override;

  void OnTouch();
  void OnArrived();
  void OnLeft();
  /// Jumps to the end of a running movement, and lets touches through.
  void Settle();
  void EndTouchBlock();

  Ref<CanvasGroup> tweenControlGroup;
  Ref<Text> floorText, bossNameText;
  /// Shown while a tap counts.
  Ref<Node> tapPrompt;
  float tweenStartDelay = 0;
  float tweenDuration = 1;
  float tweenMoveLength = 400;
  /// Seconds from its arrival until it takes a tap.
  float waitInterval = 2;
  FIELDS(tweenControlGroup, floorText, bossNameText, tapPrompt, tweenStartDelay, tweenDuration, tweenMoveLength,
         waitInterval)

  Sequence enterSequence, exitSequence, currentSequence;
  Action<> onCompleteEnter, onWaitStart, onCompleteExit;
  BeginEnding onBeginEnding;
  /// Set while it waits for taps.
  Action<> onTouchTrigger;
  TouchBlockHandle touchBlockHandle;
  bool isPause = false;
  bool isTouched = false;
  bool isWaitSecondTouch = false;
};

}  // namespace ui
