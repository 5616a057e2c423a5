#pragma once

#include "frame/core/singleton_behaviour.h"

namespace backend {

class TitleStateMachine;

/// The title scene's manager. The flow itself runs in its state machine.
class TitleManager : public SingletonBehaviour<TitleManager> {
 public:
  static Ref<TitleManager> Create(Node& parent);

  Routine Boot();
  Routine Begin();
  /// Activates the scenes that were preloaded for a run, if any, and destroys the manager.
  Routine Shutdown();
  void OnUpdate() {}

 private:
  Ref<TitleStateMachine> stateMachine;
};

}  // namespace backend
