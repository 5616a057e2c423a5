#pragma once

#include "data/master/system_sound_type.h"
#include "frame/vocabulary.h"

namespace engine {
class CanvasGroup;
}

namespace ui {

/// On a dialog's panel: it rises into place while fading in, and sinks while fading out.
class SimpleWindowTransition : public Component {
 public:
  enum class TransitionState { Ready, StartFadeTransition, EndFadeTransition, Finish };

  // Both are ignored during a fade, and while the panel is not active.
  void BeginFadeIn(Action<> transitionCallBack = nullptr) {
    Begin(TransitionState::StartFadeTransition, std::move(transitionCallBack));
  }
  void BeginFadeOut(Action<> transitionCallBack = nullptr) {
    Begin(TransitionState::EndFadeTransition, std::move(transitionCallBack));
  }

  /// Drops a running fade without its callback.
  void Refresh();
  bool InTransition() const { return IsFadingIn() || state == TransitionState::EndFadeTransition; }

 private:
  void WhenCreated() override;
  void EachFrame() override;

  bool IsFadingIn() const { return state == TransitionState::StartFadeTransition; }
  void Begin(TransitionState fade, Action<> transitionCallBack);
  void PlaySound() const;

  int sideMoveY = 100;
  float fadeDuration = 0.55f;
  SystemSoundType fadeInSoundType = SystemSoundType::Unused;
  SystemSoundType fadeOutSoundType = SystemSoundType::Unused;
  FIELDS(sideMoveY, fadeDuration, fadeInSoundType, fadeOutSoundType)

  TransitionState state = TransitionState::Ready;
  Ref<CanvasGroup> canvasGroup;
  float deltaTime = 0;
  Action<> callBack;
  Vector2 initPos;
};

}  // namespace ui
