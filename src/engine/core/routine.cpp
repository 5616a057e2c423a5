/*
 * Drives coroutines one step at a time. A co_await leaves its Wait in the promise; the next Step
 * polls it, resumes the coroutine once it is over, and frees the frame when the coroutine is done
 * or cancelled. What a poll throws is kept in the Wait and rethrown inside the routine, which may
 * catch it.
 */
#include "engine/core/routine.h"

#include "engine/core/time.h"

namespace engine {

struct Routine::Frame {
  explicit Frame(std::coroutine_handle<promise_type> handle) : handle(handle) {}
  Frame(const Frame&) = delete;
  ~Frame() { Release(); }

  void Release() {
    // The handle is cleared before the destruction, so destructors of the routine's locals that
    // come back here find nothing to destroy again.
    if (handle) std::exchange(handle, nullptr).destroy();
  }

  std::coroutine_handle<promise_type> handle;
  bool isStepping = false;
};

Routine Routine::promise_type::get_return_object() {
  Routine routine;
  routine.frame = std::make_shared<Frame>(std::coroutine_handle<promise_type>::from_promise(*this));
  return routine;
}

bool Routine::Step() const {
  // The step may drop or replace this very handle.
  const auto stepped = frame;
  if (!stepped || !stepped->handle) return false;
  promise_type& promise = stepped->handle.promise();
  // Reached when the routine steps itself, directly or through others; a coroutine that is running
  // must not be resumed.
  if (stepped->isStepping) return !promise.IsCancelled();

  stepped->isStepping = true;
  const bool mayGoOn = !promise.IsCancelled() && (!promise.wait || promise.wait->Poll());
  // Asked again because the poll may itself have stopped the routine or destroyed its owner.
  if (mayGoOn && !promise.IsCancelled()) {
    promise.wait = nullptr;
    stepped->handle.resume();
  }
  stepped->isStepping = false;
  if (!stepped->handle.done() && !promise.IsCancelled()) return true;

  // Fetched before Release, which destroys the promise and the Wait along with the frame.
  const auto error = promise.wait && promise.wait->error ? promise.wait->error : promise.error;
  stepped->Release();
  if (error) std::rethrow_exception(error);
  return false;
}

void Routine::Stop() const {
  const auto stopped = frame;
  if (!stopped || !stopped->handle) return;
  stopped->handle.promise().stopped = true;
  // During a step only the flag is set, and Step frees the frame once control is back there.
  if (!stopped->isStepping) stopped->Release();
}

bool Routine::IsRunning() const { return frame && frame->handle && !frame->handle.promise().IsCancelled(); }

bool Routine::WaitsForEndOfFrame() const {
  if (!IsRunning()) return false;
  const Wait* wait = frame->handle.promise().wait;
  return wait && wait->WaitsForEndOfFrame();
}

bool Wait::await_suspend(std::coroutine_handle<Routine::promise_type> routine) {
  auto& promise = routine.promise();
  // False resumes the routine at once, so a wait that is already over costs no step. A cancelled
  // routine stays suspended instead, for Step to free.
  if (!promise.IsCancelled() && Poll() && !promise.IsCancelled()) return false;
  promise.wait = this;
  return true;
}

void Wait::await_resume() const {
  if (error) std::rethrow_exception(error);
}

bool Wait::Poll() noexcept {
  try {
    return IsOver();
  } catch (...) {
    error = std::current_exception();
    return true;
  }
}

Seconds::Seconds(float seconds) : deadline(Time::PreciseNow() + seconds) {}

// The base answers false at the first poll, so even Seconds(0) takes a step.
bool Seconds::IsOver() { return NextFrame::IsOver() && Time::PreciseNow() >= deadline; }

Routine WhenAll(std::vector<Routine> routines) {
  co_await Until([&routines] {
    bool anyRunning = false;
    // Unlike ||, this operator does not short-circuit, so each routine gets its step.
    for (const Routine& routine : routines) anyRunning |= routine.Step();
    return !anyRunning;
  });
}

}  // namespace engine
