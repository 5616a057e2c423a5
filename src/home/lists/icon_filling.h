#pragma once

#include "frame/vocabulary.h"

namespace home {

class ListPanelBase;

/// A list's timed filling, with the loading indication, as a member of the screen that runs it.
class IconFilling {
 public:
  /// Does nothing, and answers false, when no entry waits for an icon. `onEnd` is to end the indication: several
  /// fillings may share it.
  bool Begin(Component& screen, ListPanelBase& list, Action<> onEnd = EndIndication);
  /// Without `onEnd`.
  void Stop() { std::exchange(routine, {}).Stop(); }
  bool IsRunning() const { return routine.IsRunning(); }

  static void EndIndication();

 private:
  Routine routine;
};

}  // namespace home
