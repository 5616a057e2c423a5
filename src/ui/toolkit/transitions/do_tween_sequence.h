#pragma once

#include <vector>

#include "engine/tween/tween_animation.h"
#include "frame/vocabulary.h"

namespace ui {

/// Strings the tween components of a template, events and waits into one sequence.
class DOTweenSequence : public TweenComponent {
 public:
  enum class DOTweenCommandType { TweenAnimation, CustomEvent, Wait };

  struct DOTweenCommand {
    DOTweenCommandType commandType = DOTweenCommandType::TweenAnimation;
    /// The seconds until the next command starts, whatever this one's own length.
    float duration = 0;
    /// Which of the tween components on the node of `tweenAnimation` is meant.
    int tweenIndex = 0;
    OptionalRef<TweenComponent> tweenAnimation;
    FIELDS(commandType, duration, tweenIndex, tweenAnimation)

    Event<> tweenEvent;
  };

  std::vector<DOTweenCommand>& Commands() { return list; }
  void RegisterCompletedCallback(Action<> handler) { completedHandler = std::move(handler); }
  void RegisterCompletedHandler(Action<> handler) { completedHandler = std::move(handler); }

  /// Paused, and kept after its end.
  Sequence CreateSequence();
  Tween CreateTween() override { return CreateSequence().Play(); }

  // These four build the sequence anew.
  void DOPlay() { Rebuild().Restart(); }
  void DORestart(bool /*fromHere*/ = false) { DOPlay(); }
  void DOPlayForward() { Rebuild().PlayForward(); }
  void DOPlayBackwards() { Rebuild().PlayBackwards(); }

  void DOResume() { sequence.Play(); }
  void DOPause() { sequence.Pause(); }
  void DOTogglePause() { sequence.IsPlaying() ? DOPause() : DOResume(); }
  void DORewind() { sequence.Rewind(); }
  void DOComplete() { sequence.Complete(); }
  void DOKill() { std::exchange(sequence, {}).Kill(); }

 private:
  void WhenStarted() override;
  void WhenDestroyed() override;

  Sequence Rebuild();
  void OnCompleted();

  std::vector<DOTweenCommand> list;
  bool isAutoPlay = false;
  bool isLoop = false;
  FIELDS(list, isAutoPlay, isLoop)

  Sequence sequence;
  Action<> completedHandler;
};

}  // namespace ui
