/*
 * Runs one restore: start the validations, wait until they are answered or time runs out, pause,
 * then report.
 */
#include "backend/store/restore_state_machine.h"

namespace backend {

Ref<RestoreStateMachine> RestoreStateMachine::AddComponent(Node& addTo, Ref<IRestoreImpl> impl,
                                                           Ref<IRestoreEvent> callback) {
  const auto machine = addTo.AddComponent<RestoreStateMachine>();
  machine->restoreImpl = impl;
  machine->restoreEvent = callback;
  return machine;
}

void RestoreStateMachine::Init() {
  Add(RestoreState::Initialize, [] { return Routine(); });
  Add(
      RestoreState::WaitingValidation, [this] { return WaitingValidation(); }, [this] { EnterWaitingValidation(); });
  Add(RestoreState::PostInterval, [this] { return PostInterval(); });
  Add(RestoreState::Done, [this] { return Done(); });
}

void RestoreStateMachine::EnterWaitingValidation() {
  restoreImpl->OnRestoreStart();
  // Entered at second 100, the wait gives up once the clock has passed 130.
  endTime = Time::RealNow() + WaitingTimeout;
}

Routine RestoreStateMachine::WaitingValidation() {
  const auto isAllAnswered = [this] { return restoreImpl->GetValidationProducts().empty(); };
  // Nothing to validate, so the pause is skipped.
  if (isAllAnswered()) co_return ChangeState(RestoreState::Done);

  co_await Until([&] { return isAllAnswered() || endTime < Time::RealNow(); });
  // Asked again before failing, so answers that are complete at the deadline still count.
  if (isAllAnswered()) co_return ChangeState(RestoreState::PostInterval);
  // No state change follows; the machine stays here until another restore is asked for.
  restoreImpl->OnRestoreFinish(false);
  restoreEvent->OnRestoreFailed();
}

Routine RestoreStateMachine::PostInterval() {
  // The end is fixed when the lambda is made, not at each check.
  co_await Until([end = Time::RealNow() + Interval] { return Time::RealNow() >= end; });
  ChangeState(RestoreState::Done);
}

Routine RestoreStateMachine::Done() {
  restoreImpl->OnRestoreFinish(true);
  restoreEvent->OnRestoreSuccess();
  co_return;
}

}  // namespace backend
