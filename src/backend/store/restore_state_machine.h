#pragma once

#include "backend/store/store_interfaces.h"
#include "frame/core/state_machine_base.h"

namespace backend {

enum class RestoreState { Initialize, WaitingValidation, PostInterval, Done };

/// Validates again every purchase that the store still holds. It idles until it is changed to `WaitingValidation`.
class RestoreStateMachine final : public StateMachineBase<RestoreState> {
 public:
  static Ref<RestoreStateMachine> AddComponent(Node& addTo, Ref<IRestoreImpl> impl, Ref<IRestoreEvent> callback);

  void Init() override;
  void Play() { StateMachineBase::Play(RestoreState::Initialize); }

 private:
  // Real seconds.
  static constexpr float Interval = 4;
  static constexpr float WaitingTimeout = 30;

  void EnterWaitingValidation();
  Routine WaitingValidation();
  Routine PostInterval();
  Routine Done();

  Ref<IRestoreImpl> restoreImpl;
  Ref<IRestoreEvent> restoreEvent;
  float endTime = 0;
};

}  // namespace backend
