#pragma once

#include "frame/widgets/ui_widget.h"

namespace engine {
class Image;
}

namespace frame {

/// A cover over the whole screen that fades in, holds, and fades out.
class GameSceneTransition : public UIWidget {
 public:
  enum class TransitionState { Ready, FadeIn, WaitingFadeout, Fadeout };

  void Init(Action<> initializedCallback = nullptr) override;

  /// Fades the cover in and holds it. Ignored while a transition is executing.
  void StartTransition(Color color, float fadeinDuration);
  void StartTransitionBlack(float fadeinDuration) { StartTransition(Color::Black, fadeinDuration); }
  void StartTransitionWhite(float fadeinDuration) { StartTransition(Color::White, fadeinDuration); }
  /// Fades out from a full cover, whatever was showing.
  void EndTransition(float fadeoutDuration);
  void CancelTransition();
  /// Marks it as idle, so that a new start is accepted.
  void OnTransitionFinished();

  bool IsExecuting() const { return isExecuting; }
  bool IsExecutingStartTransition() const { return isExecutingStartTransition; }
  bool IsFadingOut() const { return state == TransitionState::Fadeout; }
  bool IsFillTransitionColor() const { return state == TransitionState::WaitingFadeout || IsFadingOut(); }

 private:
  void EachFrame() override;
  void FadeInternal(float fadein, float fadeout, Action<> waitFunc);
  void Hide();

  Ref<Image> fadeImage;
  FIELDS(fadeImage)

  TransitionState state = TransitionState::Ready;
  float duration = 0;
  float remainTime = 0;
  /// Runs once when the cover is full, or at the latest when it is hidden.
  Action<> waitCallback;
  bool isExecuting = false;
  bool isExecutingStartTransition = false;
};

}  // namespace frame
