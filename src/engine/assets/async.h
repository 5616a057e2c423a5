#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>

#include "engine/core/action.h"
#include "engine/core/routine.h"

namespace engine {

enum class AsyncStatus { Running, Succeeded, Failed };

/// What all `Async` handles have, whatever their result.
class AsyncBase {
 public:
  /// False for a handle made without work, which is never done.
  bool IsValid() const { return state != nullptr; }
  AsyncStatus Status() const { return state ? state->status : AsyncStatus::Running; }
  bool IsDone() const { return Status() != AsyncStatus::Running; }
  bool IsFailed() const { return Status() == AsyncStatus::Failed; }
  /// Why it failed.
  std::string Error() const { return IsFailed() ? state->error : std::string(); }
  /// From 0 to 1.
  float Progress() const;

  // For whoever does the work. The first outcome given holds.
  void Fail(std::string reason) const;
  bool HasOutcome() const { return state->outcome != AsyncStatus::Running; }
  void SetProgress(std::function<float()> measure) const;
  /// Steps the routine at the start of each frame until there is an outcome. What it throws is the failure's reason.
  void Drive(Routine work) const;

  /// How many callbacks and routines still wait, for finding leaks.
  static int WaitingCount();

 protected:
  struct State {
    AsyncStatus status = AsyncStatus::Running;
    /// Becomes the status at the start of a frame.
    AsyncStatus outcome = AsyncStatus::Running;
    std::string error;
    std::function<float()> measureProgress;
  };

  void Settle(AsyncStatus outcome) const;
  void Listen(Action<> listener) const;

  std::shared_ptr<State> state;

 private:
  friend class AsyncQueue;
};

/// A handle to loading work and its result; copies share both. It becomes done only at the start of a frame, so never
/// inside the call that began it. `co_await` waits for it and gives `Result()`.
template <class T = std::monostate>
class Async : public AsyncBase {
 public:
  static Async Begin() {
    Async begun;
    begun.state = std::make_shared<StateWithResult>();
    return begun;
  }

  /// An empty value unless it has succeeded.
  T Result() const { return Status() == AsyncStatus::Succeeded ? Stored() : T(); }
  /// The result of work that is done; throws the reason of a failure.
  T ResultOrThrow() const { return IsFailed() ? throw std::runtime_error(Error()) : Result(); }

  /// Calls back once when it is done, whatever the outcome; never inside this call.
  void Then(Action<const Async&> onDone) const {
    Listen([self = *this, onDone = std::move(onDone)] { onDone(self); });
  }

  void Succeed(T result = T()) const {
    if (HasOutcome()) return;
    Stored() = std::move(result);
    Settle(AsyncStatus::Succeeded);
  }

  /// Takes over the progress and the outcome of other work.
  void Follow(const Async& other) const {
    SetProgress([other] { return other.Progress(); });
    other.Then(
        [self = *this](const Async& done) { done.IsFailed() ? self.Fail(done.Error()) : self.Succeed(done.Result()); });
  }

  /// Lets go of the result for all copies. The status stays.
  void ReleaseResult() const { Stored() = T(); }

  class Awaiter;
  Awaiter operator co_await() const { return Awaiter(*this); }

 private:
  struct StateWithResult : State {
    T result{};
  };

  T& Stored() const { return static_cast<StateWithResult&>(*state).result; }
};

template <class T>
class Async<T>::Awaiter final : public Wait {
 public:
  explicit Awaiter(Async awaited) : awaited(std::move(awaited)) {}
  bool IsOver() override { return awaited.IsDone(); }
  T await_resume() const { return awaited.Result(); }

 private:
  Async awaited;
};

}  // namespace engine
