#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/tracked.h"

namespace engine {

class Wait;

/// Work that spans frames, written as a coroutine. Nothing runs until the first `Step`, by its owner or by the engine
/// (`Component::StartRoutine`). Copies are handles to the same routine, which ends when the last one is dropped.
///
/// A routine that is a member of a `Tracked` object (or takes one by reference first) ends with that object. Take all
/// other parameters by value, and never make a capturing lambda a coroutine.
///
/// `co_await` takes `NextFrame()`, `Seconds(1)`, `Until(...)`, `EndOfFrame()`, a `Pending`, or another routine, whose
/// first step runs at once and whose caller goes on in the step in which it ends.
class [[nodiscard]] Routine {
 public:
  class promise_type;

  /// A routine that has already ended.
  Routine() = default;

  /// Runs up to the next wait, and answers whether there is more to do. An exception ends the routine and passes on
  /// to the caller.
  bool Step() const;

  /// Ends it where it stands. Called from inside, it takes effect at the next `co_await`.
  void Stop() const;

  bool IsRunning() const;
  bool IsDone() const { return !IsRunning(); }
  bool WaitsForEndOfFrame() const;

 private:
  struct Frame;

  std::shared_ptr<Frame> frame;
};

class Routine::promise_type {
 public:
  promise_type() = default;

  template <class Owner, class... Rest>
    requires std::derived_from<std::remove_cvref_t<Owner>, Tracked>
  explicit promise_type(Owner& self, const Rest&...) : owner(self.Life()) {}

  Routine get_return_object();
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { error = std::current_exception(); }

 private:
  friend class Routine;
  friend class Wait;

  bool IsCancelled() const { return stopped || (owner && !owner->IsAlive()); }

  std::optional<LifeToken> owner;
  Wait* wait = nullptr;
  std::exception_ptr error;
  bool stopped = false;
};

/// The base of all that a routine can `co_await`.
class Wait {
 public:
  /// Asked when the wait begins and then once per step.
  virtual bool IsOver() = 0;
  virtual bool WaitsForEndOfFrame() const { return false; }

  bool await_ready() const { return false; }
  bool await_suspend(std::coroutine_handle<Routine::promise_type> routine);
  void await_resume() const;

 protected:
  Wait() = default;
  Wait(const Wait&) = default;
  ~Wait() = default;

 private:
  friend class Routine;

  /// `IsOver`, keeping what it throws for the waiting routine.
  bool Poll() noexcept;

  std::exception_ptr error;
};

/// Waits until the next step.
class NextFrame : public Wait {
 public:
  virtual ~NextFrame() = default;
  bool IsOver() override { return std::exchange(begun, true); }

 private:
  bool begun = false;
};

/// Waits until this frame has been drawn. In a routine stepped by hand it waits until the next step.
class EndOfFrame final : public NextFrame {
 public:
  bool WaitsForEndOfFrame() const override { return true; }
};

/// Waits for that much game time, and for one step at least.
class Seconds final : public NextFrame {
 public:
  explicit Seconds(float seconds);
  bool IsOver() override;

 private:
  double deadline;
};

/// Waits until the condition holds, and not at all when it already does.
template <std::predicate Condition>
class Until final : public Wait {
 public:
  explicit Until(Condition condition) : condition(std::move(condition)) {}
  bool IsOver() override { return condition(); }

 private:
  Condition condition;
};

/// Steps a routine inside another.
class NestedRoutine final : public Wait {
 public:
  explicit NestedRoutine(Routine routine) : routine(std::move(routine)) {}
  bool IsOver() override { return !routine.Step(); }
  bool WaitsForEndOfFrame() const override { return routine.WaitsForEndOfFrame(); }

 private:
  Routine routine;
};

inline NestedRoutine operator co_await(Routine routine) { return NestedRoutine(std::move(routine)); }

/// Steps the routines side by side, in order, until all have ended.
Routine WhenAll(std::vector<Routine> routines);

template <std::same_as<Routine>... Routines>
Routine WhenAll(Routines... routines) {
  return WhenAll(std::vector<Routine>{std::move(routines)...});
}

}  // namespace engine
