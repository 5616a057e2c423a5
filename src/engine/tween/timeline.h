#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/tween/tween.h"

namespace engine {

/// What a `Tween` handle stands for. Private to this folder.
class Timeline {
 public:
  virtual ~Timeline() = default;

  /// Moves to a time counted from before the delay.
  void Seek(float time, Callbacks callbacks);
  void Kill();

  float Duration() const { return delay + cycleLength * static_cast<float>(std::max(loops, 1)); }
  bool IsEndless() const { return loops < 0; }
  bool IsDead() const { return isKilled || (target && !target->IsAlive()); }
  /// Whether anything that it moves still exists.
  virtual bool HasLivingTarget() const { return !IsDead(); }
  /// Adds the times, counted like those of `Seek`, at which something inside it starts or ends.
  virtual void CollectMarks(float /*offset*/, std::vector<float>& /*marks*/) const {}

  float cycleLength = 0;
  float delay = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  std::optional<LifeToken> target;
  Action<> onStart, onComplete;
  bool isRelative = false;
  bool autoKill = true;

  float elapsed = 0;
  bool isPaused = false;
  bool isBackwards = false;
  bool isComplete = false;
  bool isAdopted = false;

  /// Puts everything back to before the start.
  void Rewind();

 protected:
  /// Shows a time within one cycle.
  virtual void Show(float time, bool withCallbacks) = 0;
  virtual void RewindCycle() = 0;
  virtual void ReleaseParts() = 0;

  /// Changes with each seek, rewind and kill, so that a seek can tell that a callback has overtaken it.
  unsigned epoch = 0;

 private:
  void ShowCycles(float time, bool withCallbacks);

  int cycle = 0;
  bool isStarted = false;
  bool isKilled = false;
};

class ValueTimeline final : public Timeline {
 public:
  ValueTimeline(float duration, Tween::Begin begin);

 private:
  void Show(float time, bool withCallbacks) override;
  void RewindCycle() override { apply(0); }
  void ReleaseParts() override;

  Tween::Begin begin;
  Action<float> apply;
};

class SequenceTimeline final : public Timeline {
 public:
  void Insert(float start, std::shared_ptr<Timeline> tween, Action<> callback);
  bool HasLivingTarget() const override;
  void CollectMarks(float offset, std::vector<float>& marks) const override;

  float lastAppendTime = 0;

 private:
  struct Item {
    float start;
    std::shared_ptr<Timeline> tween;
    Action<> callback;
    bool isReached = false;
  };

  void Show(float time, bool withCallbacks) override;
  void RewindCycle() override;
  void ReleaseParts() override;
  void AdvanceTo(float time, bool withCallbacks);
  void RetreatTo(float time);

  /// Sorted by start, and in the order of adding where equal.
  std::vector<Item> items;
  std::vector<float> marks;
  float shownTime = -1;
};

}  // namespace engine
