#pragma once

#include <functional>
#include <memory>

#include "engine/core/action.h"
#include "engine/core/ref.h"
#include "engine/tween/ease.h"

namespace engine {

class Timeline;

enum class LoopType { Restart, Yoyo };

/// Which callbacks run when a tween is completed ahead of its time.
enum class Callbacks {
  None,
  /// Its own completion callback, but nothing placed inside it.
  Completion,
  /// Also those inside it, in time order.
  All,
};

/// A handle to a change over time (make one with `Tweens`). It plays from the next tween update unless paused, goes on
/// without its handle, and dies with its target. Every call is harmless on an empty, finished or killed tween, and
/// from inside a callback.
class Tween {
 public:
  static constexpr int Endless = -1;

  /// Reads the start value, and gives the function that shows an eased progress (0 to 1, or a little beyond).
  using Begin = std::function<std::function<void(float)>(bool isRelative)>;

  Tween() = default;
  Tween(float duration, Begin begin);

  /// Out-quad unless set.
  Tween SetEase(Ease ease) const;
  Tween SetDelay(float seconds) const;
  Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
  /// Adds the end value to the start value.
  Tween SetRelative() const;
  /// Without it a finished tween is killed; with false it can be restarted.
  Tween SetAutoKill(bool autoKill) const;
  Tween SetTarget(const Tracked& target) const;

  // Each replaces the callback set before.
  Tween OnStart(Action<> callback) const;
  Tween OnComplete(Action<> callback) const;

  Tween Pause() const;
  /// Goes on in the direction that it had.
  Tween Play() const;
  void PlayForward() const;
  void PlayBackwards() const;
  /// Shows the start again, with the start values first read, and pauses.
  void Rewind() const;
  void Restart() const;
  /// Jumps to the end. An endless tween has none.
  void Complete(Callbacks callbacks = Callbacks::Completion) const;
  void Kill() const;

  /// Made, and not killed.
  bool IsActive() const;
  bool IsPlaying() const;
  bool IsComplete() const;

  /// How many tweens the engine holds, not counting those inside sequences.
  static int ActiveCount();

 private:
  friend class Sequence;

  explicit Tween(std::shared_ptr<Timeline> made);

  /// Sets one member of a living timeline.
  template <class Member, class Value>
  Tween With(Member Timeline::*member, Value value) const;

  std::shared_ptr<Timeline> timeline;
};

/// Tweens, callbacks and pauses along one line of time. What is placed in it must be set up already, and no longer
/// plays by itself. A default one is an empty handle: make a sequence with `Sequence::Create()`.
class Sequence : public Tween {
 public:
  Sequence() = default;
  static Sequence Create();

  /// After everything so far.
  Sequence Append(const Tween& tween) const;
  /// Beside what was last appended.
  Sequence Join(const Tween& tween) const;
  Sequence Insert(float atSeconds, const Tween& tween) const;
  Sequence AppendInterval(float seconds) const;
  Sequence AppendCallback(Action<> callback) const;
  Sequence InsertCallback(float atSeconds, Action<> callback) const;
};

}  // namespace engine
