/*
 * Lets work end at any moment but shows it only at one point of the frame. An outcome is first
 * recorded in the shared state; the queue, run in the completions phase, copies it to the status
 * and then calls the listeners. Routines are stepped between two such rounds, so what a step
 * settles is announced in the same frame.
 */
#include "engine/assets/async.h"

#include <algorithm>
#include <vector>

#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "engine/core/per_boot.h"

namespace engine {

/// Holds the routines and callbacks of all open work. They usually hold its handle, so the work cannot own them.
class AsyncQueue {
 public:
  struct Worker {
    AsyncBase work;
    Routine routine;
  };
  struct Listener {
    AsyncBase work;
    Action<> notify;
  };

  AsyncQueue() {
    FrameLoop::Add(Phase::Completions, [this] {
      Announce();
      StepWorkers();
      Announce();
    });
  }

  std::vector<Worker> workers;
  std::vector<Listener> listeners;

 private:
  void StepWorkers() {
    // Runs over a copy, because a step may begin further work and so add to `workers`. Routines
    // added that way get their first step in the next frame.
    for (const auto& [work, routine] : std::vector(workers)) {
      try {
        if (!work.HasOutcome()) routine.Step();
      } catch (const std::exception& error) {
        work.Fail(error.what());
      }
    }
    std::erase_if(workers, [](const Worker& worker) { return worker.work.HasOutcome() || worker.routine.IsDone(); });
  }

  /// A callback may settle further work, which is announced in the same frame.
  void Announce() {
    const auto isDue = [](const Listener& listener) { return listener.work.HasOutcome(); };
    while (std::any_of(listeners.begin(), listeners.end(), isDue)) {
      std::vector<Listener> due;
      for (Listener& listener : std::exchange(listeners, {})) {
        (isDue(listener) ? due : listeners).push_back(std::move(listener));
      }
      for (const auto& [work, notify] : due) {
        // Set before the call, so that the callback already finds the work done.
        work.state->status = work.state->outcome;
        Guarded("the end of a load", notify);
      }
    }
  }
};

namespace {

PerBoot<AsyncQueue> queue;

}  // namespace

float AsyncBase::Progress() const {
  if (!state) return 0;
  if (HasOutcome()) return 1;
  return state->measureProgress ? state->measureProgress() : 0;
}

void AsyncBase::Fail(std::string reason) const {
  if (HasOutcome()) return;
  state->error = std::move(reason);
  Settle(AsyncStatus::Failed);
}

void AsyncBase::SetProgress(std::function<float()> measure) const { state->measureProgress = std::move(measure); }

void AsyncBase::Drive(Routine work) const { queue->workers.push_back({*this, std::move(work)}); }

int AsyncBase::WaitingCount() { return static_cast<int>(queue->workers.size() + queue->listeners.size()); }

void AsyncBase::Settle(AsyncStatus outcome) const {
  state->outcome = outcome;
  state->measureProgress = nullptr;
  // The queue looks only at work that has a listener, so this empty one is what makes the status
  // follow even when nobody waits.
  Listen(nullptr);
}

void AsyncBase::Listen(Action<> listener) const {
  if (state) queue->listeners.push_back({*this, std::move(listener)});
}

}  // namespace engine
