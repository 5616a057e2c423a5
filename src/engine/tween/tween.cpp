/*
 * Holds the tween handles' side of the work and the runner that drives the timelines. Making a
 * tween registers its timeline with the runner, which advances it in each tween update and removes
 * it once it is dead or nobody can resume it. The setters change the shared timeline and return a
 * handle to it, so calls can be chained. Placing a tween in a sequence marks it as adopted: the
 * runner then lets go of it, and the sequence moves it instead.
 */
#include "engine/tween/tween.h"

#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "engine/core/per_boot.h"
#include "engine/core/time.h"
#include "engine/tween/timeline.h"

namespace engine {
namespace {

class Runner {
 public:
  Runner() {
    FrameLoop::Add(Phase::Tweens, [this] { Update(); });
  }

  ~Runner() {
    // Handles can outlive the runner; killing the timelines makes those handles inactive and
    // releases their callbacks.
    for (const auto& timeline : timelines) timeline->Kill();
  }

  std::vector<std::shared_ptr<Timeline>> timelines;

 private:
  void Update() {
    // By index and count: callbacks make tweens, which begin at the next update.
    for (std::size_t i = 0, count = timelines.size(); i < count; ++i) Advance(*timelines[i]);
    std::erase_if(timelines, [](const std::shared_ptr<Timeline>& timeline) {
      // This comes first, so that an adopted timeline leaves the list without being killed.
      if (timeline->isAdopted) return true;
      // A use count of 1 means that only the runner holds it, so no handle is left to play or
      // restart it.
      const bool isAbandoned = timeline.use_count() == 1 && (timeline->isPaused || timeline->isComplete);
      // An endless sequence never completes, so it is dropped once nothing that it moves exists.
      const bool isPointless = timeline->IsEndless() && !timeline->HasLivingTarget();
      if (isAbandoned || isPointless || timeline->IsDead()) timeline->Kill();
      return timeline->IsDead();
    });
  }

  static void Advance(Timeline& timeline) {
    if (timeline.isAdopted || timeline.isPaused) return;
    try {
      if (timeline.isBackwards) {
        // Seek stops at 0, so a step from 0.01 back by 0.016 lands on 0 and pauses the tween
        // there.
        timeline.Seek(timeline.elapsed - Time::Delta(), Callbacks::None);
        timeline.isPaused = timeline.elapsed <= 0;
      } else if (!timeline.isComplete) {
        timeline.Seek(timeline.elapsed + Time::Delta(), Callbacks::All);
      }
    } catch (const std::exception& error) {
      // A tween that throws is killed, so it cannot throw again each frame, and the others still
      // advance.
      timeline.Kill();
      CaughtErrors::Report("a tween", error);
    }
  }
};

PerBoot<Runner> runner;

}  // namespace

template <class Member, class Value>
Tween Tween::With(Member Timeline::*member, Value value) const {
  // On an empty or dead handle nothing is set, but the handle still comes back, so a chain of
  // setters can go on.
  if (IsActive()) (*timeline).*member = std::move(value);
  return *this;
}

// A tween made during an update lies beyond the count that the update took, so it first moves in
// the next one.
Tween::Tween(std::shared_ptr<Timeline> made) : timeline(std::move(made)) { runner->timelines.push_back(timeline); }
Tween::Tween(float duration, Begin begin) : Tween(std::make_shared<ValueTimeline>(duration, std::move(begin))) {}

Tween Tween::SetEase(Ease ease) const { return With(&Timeline::ease, ease); }
Tween Tween::SetDelay(float seconds) const { return With(&Timeline::delay, std::max(seconds, 0.0f)); }
Tween Tween::SetRelative() const { return With(&Timeline::isRelative, true); }
Tween Tween::SetAutoKill(bool autoKill) const { return With(&Timeline::autoKill, autoKill); }
Tween Tween::SetTarget(const Tracked& target) const { return With(&Timeline::target, target.Life()); }
Tween Tween::OnStart(Action<> callback) const { return With(&Timeline::onStart, callback); }
Tween Tween::OnComplete(Action<> callback) const { return With(&Timeline::onComplete, callback); }
Tween Tween::Pause() const { return With(&Timeline::isPaused, true); }
Tween Tween::Play() const { return With(&Timeline::isPaused, false); }

Tween Tween::SetLoops(int count, LoopType type) const {
  // A count of 0 plays once, and any negative count is endless.
  return With(&Timeline::loops, count == 0 ? 1 : count).With(&Timeline::loopType, type);
}

void Tween::PlayForward() const { Play().With(&Timeline::isBackwards, false); }
void Tween::PlayBackwards() const { Play().With(&Timeline::isBackwards, true); }

// These keep their own share of the timeline, because a callback may replace the handle.

void Tween::Rewind() const {
  if (const auto rewound = Pause().timeline) rewound->Rewind();
}

void Tween::Restart() const {
  // The copy keeps the timeline alive through both steps, even if showing the start changes this
  // handle.
  const Tween restarted = *this;
  restarted.Rewind();
  restarted.PlayForward();
}

void Tween::Complete(Callbacks callbacks) const {
  const auto completed = timeline;
  // An endless timeline is left out because its Duration is that of one cycle, which is not an
  // end.
  if (completed && !completed->isComplete && !completed->IsEndless()) completed->Seek(completed->Duration(), callbacks);
}

void Tween::Kill() const {
  if (const auto killed = timeline) killed->Kill();
}

bool Tween::IsActive() const { return timeline && !timeline->IsDead(); }
bool Tween::IsPlaying() const { return IsActive() && !timeline->isPaused && !timeline->isComplete; }
bool Tween::IsComplete() const { return timeline && timeline->isComplete; }

int Tween::ActiveCount() {
  // Adopted timelines stay in the list until the next update, so they are left out here.
  const auto isActive = [](const auto& timeline) { return !timeline->isAdopted && !timeline->IsDead(); };
  return static_cast<int>(std::count_if(runner->timelines.begin(), runner->timelines.end(), isActive));
}

Sequence Sequence::Create() {
  Sequence sequence;
  // Sequence adds no fields to Tween, so assigning the Tween part fills the whole handle.
  static_cast<Tween&>(sequence) = Tween(std::make_shared<SequenceTimeline>());
  return sequence;
}

// The empty interval moves lastAppendTime to the present end, where Join then places the tween.
// Appending 1 and 2 seconds and joining 3 gives starts of 0, 1 and 1, and a length of 4.
Sequence Sequence::Append(const Tween& tween) const { return AppendInterval(0).Join(tween); }

Sequence Sequence::Join(const Tween& tween) const {
  return IsActive() ? Insert(static_cast<SequenceTimeline&>(*timeline).lastAppendTime, tween) : *this;
}

Sequence Sequence::Insert(float atSeconds, const Tween& tween) const {
  // An empty or dead tween is left out, and the sequence goes on without it.
  if (IsActive() && tween.IsActive()) static_cast<SequenceTimeline&>(*timeline).Insert(atSeconds, tween.timeline, {});
  return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
  if (!IsActive()) return *this;
  // The start is noted before the sequence grows, so a Join after an interval begins together with
  // it, not after it.
  static_cast<SequenceTimeline&>(*timeline).lastAppendTime = timeline->cycleLength;
  timeline->cycleLength += std::max(seconds, 0.0f);
  return *this;
}

Sequence Sequence::AppendCallback(Action<> callback) const {
  // An interval of 0 leaves cycleLength as it is, so it does not matter which of the two is
  // evaluated first.
  return IsActive() ? AppendInterval(0).InsertCallback(timeline->cycleLength, std::move(callback)) : *this;
}

Sequence Sequence::InsertCallback(float atSeconds, Action<> callback) const {
  if (IsActive()) static_cast<SequenceTimeline&>(*timeline).Insert(atSeconds, nullptr, std::move(callback));
  return *this;
}

}  // namespace engine
