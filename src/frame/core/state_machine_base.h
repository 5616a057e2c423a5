#pragma once

#include <functional>
#include <map>
#include <stdexcept>

#include "frame/vocabulary.h"

namespace frame {

/// Runs one routine per state of the enumeration `T`, with an action on entering and on leaving.
/// A state whose routine has ended stays current until the next change.
template <class T>
class StateMachineBase : public Component {
 public:
  /// Where a subclass adds its states.
  virtual void Init() {}
  virtual void Destroy() { Clear(); }

  /// `state` makes a fresh routine for each entry.
  void Add(T key, std::function<Routine()> state, Action<> enter = nullptr, Action<> exit = nullptr) {
    const bool isNew =
        stateActions.emplace(key, StateAction{std::move(state), std::move(enter), std::move(exit)}).second;
    if (!isNew) throw std::logic_error("a state is added twice");
  }

  /// The switch happens at the next update; of several calls the last one counts.
  void ChangeState(T key) { nextState = key; }

  /// Switches inside the call, even to the current state.
  void Play(T firstState) {
    nextState = firstState;
    ChangeStateInternal();
  }

  /// Stops the running routine, the first time only, without its exit action.
  void Clear() {
    if (!std::exchange(isCleared, true)) routine.Stop();
  }

  T CurrentState() const { return currentState; }
  T PrevState() const { return prevState; }
  T NextState() const { return nextState; }

 protected:
  void EachFrame() override {
    if (currentState != nextState) ChangeStateInternal();
  }
  void WhenDestroyed() override { Clear(); }

 private:
  struct StateAction {
    std::function<Routine()> originAction;
    Action<> enterAction;
    Action<> exitAction;
  };

  void ChangeStateInternal() {
    if (currentStateAction) {
      routine.Stop();
      currentStateAction->exitAction();
    }
    prevState = currentState;
    currentStateAction = &stateActions.at(nextState);
    currentState = nextState;
    routine = currentStateAction->originAction();
    currentStateAction->enterAction();
    StartRoutine(routine);
  }

  T currentState{};
  T prevState{};
  T nextState{};
  std::map<T, StateAction> stateActions;
  const StateAction* currentStateAction = nullptr;
  Routine routine;
  bool isCleared = false;
};

}  // namespace frame
