/*
 * Moves single tweens and sequences to a given time. Seek handles the delay, the callbacks and the
 * end, ShowCycles finds the cycle and the time within it, and each kind's Show applies that. A
 * ValueTimeline passes eased progress to its function, while a SequenceTimeline seeks the
 * timelines inside it, which may be sequences too. Callbacks may seek, rewind or kill the timeline
 * that runs them, so the code compares epoch after them and stops when it has changed.
 */
#include "engine/tween/timeline.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Timeline::Seek(float time, Callbacks callbacks) {
  if (IsDead()) return;
  const unsigned mine = ++epoch;
  // Duration counts a single cycle for an endless timeline, so without the first test it would end
  // there.
  const bool isAtEnd = !IsEndless() && time >= Duration();
  elapsed = isAtEnd ? Duration() : std::max(time, 0.0f);
  isComplete = false;
  // Before the first start the delay shows nothing. Once started, a seek back into the delay shows
  // time 0.
  if (elapsed < delay && !isStarted) return;

  const bool withInner = callbacks == Callbacks::All;
  if (!std::exchange(isStarted, true) && withInner) onStart();
  // INFINITY asks for the last cycle's exact end, which a division could miss by rounding.
  if (epoch == mine) ShowCycles(isAtEnd ? INFINITY : std::max(elapsed - delay, 0.0f), withInner);
  if (epoch != mine || !isAtEnd) return;

  isComplete = true;
  if (callbacks != Callbacks::None) onComplete();
  // An adopted tween stays alive because its sequence may play it again in a later cycle or
  // backwards.
  if (epoch == mine && autoKill && !isAdopted) Kill();
}

void Timeline::ShowCycles(float time, bool withCallbacks) {
  const bool isAtEnd = std::isinf(time) || cycleLength <= 0;
  const int lastCycle = IsEndless() ? INT32_MAX : loops - 1;
  // With a cycle of 1 second and 3 loops, time 2.5 gives cycle 2, shown at 0.5.
  const int wanted = isAtEnd ? std::max(loops - 1, 0) : std::min(static_cast<int>(time / cycleLength), lastCycle);
  const auto show = [&](float inCycle) {
    // Odd yoyo cycles run from end to start, so two loops finish where they began.
    const bool isReturning = loopType == LoopType::Yoyo && cycle % 2 == 1;
    Show(isReturning ? cycleLength - inCycle : inCycle, withCallbacks);
  };

  const unsigned mine = epoch;
  // Cycles that a long step jumps over are still shown to their end, so their callbacks run. Going
  // back skips this loop and shows the wanted cycle directly.
  for (; cycle < wanted; ++cycle) {
    show(cycleLength);
    if (epoch != mine) return;
    if (loopType == LoopType::Restart) RewindCycle();
  }
  cycle = wanted;
  show(isAtEnd ? cycleLength : time - static_cast<float>(cycle) * cycleLength);
}

void Timeline::Rewind() {
  if (IsDead()) return;
  ++epoch;
  elapsed = 0;
  cycle = 0;
  isComplete = false;
  // A ValueTimeline has no function to call before its first Show, so only a started timeline is
  // put back.
  if (std::exchange(isStarted, false)) RewindCycle();
}

void Timeline::Kill() {
  ++epoch;
  isKilled = true;
  // Callbacks often hold the tween's own handle.
  onStart = onComplete = nullptr;
  ReleaseParts();
}

ValueTimeline::ValueTimeline(float duration, Tween::Begin begin) : begin(std::move(begin)) {
  cycleLength = std::max(duration, 0.0f);
}

void ValueTimeline::Show(float time, bool) {
  // The start value is read at the first show, after the delay, and kept for later cycles and
  // replays.
  if (!apply) apply = begin(isRelative);
  apply(cycleLength > 0 ? Evaluate(ease, time / cycleLength) : 1);
}

void ValueTimeline::ReleaseParts() {
  begin = nullptr;
  apply = nullptr;
}

void SequenceTimeline::Insert(float start, std::shared_ptr<Timeline> tween, Action<> callback) {
  cycleLength = std::max(cycleLength, start + (tween ? tween->Duration() : 0));
  if (tween) tween->isAdopted = true;
  // Looking for a strictly later start puts a new item behind those with an equal one.
  const auto startsLater = [start](const Item& item) { return item.start > start; };
  items.insert(std::find_if(items.begin(), items.end(), startsLater), {start, std::move(tween), std::move(callback)});
  marks.clear();
}

// A sequence with tweens counts as living while at least one of their targets does. One with only
// callbacks depends on itself alone.
bool SequenceTimeline::HasLivingTarget() const {
  bool hasTweens = false;
  for (const Item& item : items) {
    if (item.tween && item.tween->HasLivingTarget()) return !IsDead();
    hasTweens |= item.tween != nullptr;
  }
  return !hasTweens && !IsDead();
}

void SequenceTimeline::CollectMarks(float offset, std::vector<float>& found) const {
  for (const Item& item : items) {
    found.push_back(offset + item.start);
    if (!item.tween) continue;
    found.push_back(offset + item.start + item.tween->Duration());
    // Times inside a tween count from after its delay: an item at 2 in a sequence placed at 1 with
    // delay 0.5 gives 3.5.
    item.tween->CollectMarks(offset + item.start + item.tween->delay, found);
  }
}

void SequenceTimeline::Show(float time, bool withCallbacks) {
  if (time < shownTime) return RetreatTo(time);
  if (marks.empty()) {
    CollectMarks(0, marks);
    std::sort(marks.begin(), marks.end());
  }

  // A long step stops at every mark on its way, so that things happen in time order.
  const unsigned mine = epoch;
  for (std::size_t i = 0; epoch == mine && i < marks.size() && marks[i] < time; ++i) {
    if (marks[i] > shownTime) AdvanceTo(marks[i], withCallbacks);
  }
  if (epoch == mine) AdvanceTo(time, withCallbacks);
}

void SequenceTimeline::AdvanceTo(float time, bool withCallbacks) {
  shownTime = time;
  const unsigned mine = epoch;
  // A callback can kill this sequence and empty items, so the loop goes by index, checks the size
  // again and holds its own share of the tween.
  for (std::size_t i = 0; epoch == mine && i < items.size() && items[i].start <= time; ++i) {
    const float start = items[i].start;
    const bool isNew = !std::exchange(items[i].isReached, true);
    if (const auto tween = items[i].tween) {
      // Finished tweens stay untouched, or they would overwrite what a later tween does to the
      // same value.
      if (tween->isComplete) continue;
      const float local = time >= start + tween->Duration() && !tween->IsEndless() ? INFINITY : time - start;
      tween->Seek(local, withCallbacks ? Callbacks::All : Callbacks::None);
    } else if (isNew && withCallbacks) {
      items[i].callback();
    }
  }
}

void SequenceTimeline::RetreatTo(float time) {
  shownTime = time;
  // Backwards, so that the earliest tween of a value writes last.
  for (std::size_t i = items.size(); i-- > 0 && i < items.size();) {
    Item& item = items[i];
    const bool wasReached = std::exchange(item.isReached, item.isReached && item.start <= time);
    const auto tween = item.tween;
    // Items not yet reached, and tweens that still lie wholly before the new time, keep what they
    // show.
    if (!tween || !wasReached || time >= item.start + tween->Duration()) continue;
    item.isReached ? tween->Seek(time - item.start, Callbacks::None) : tween->Rewind();
  }
}

// Time -1 also undoes items that start at 0, so their callbacks run again in the next cycle.
void SequenceTimeline::RewindCycle() { RetreatTo(-1); }

void SequenceTimeline::ReleaseParts() {
  // The list is emptied before the parts are killed, so a loop over items that is still running
  // finds none left.
  for (const Item& item : std::exchange(items, {})) {
    if (item.tween) item.tween->Kill();
  }
}

}  // namespace engine
