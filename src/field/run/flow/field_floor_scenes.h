#pragma once

#include <string>

#include "frame/resources/resource_handle.h"

namespace field {

/// The level and background scenes of the current floor, and during a floor change those of the next. Two floors with
/// the same background share its scene.
class FieldFloorScenes : public Tracked {
 public:
  /// Takes over the first floor's loads if the home or the title has begun them.
  void TakePreloaded();
  /// Loads whichever of the field's two scenes is not held yet, and lights the world from the background.
  Routine Load(int masterFieldId);
  Routine LoadNext(int masterFieldId);
  Routine UnloadCurrent();
  void MakeNextCurrent() { current = std::exchange(next, {}); }
  Routine UnloadAll();

 private:
  struct Loads {
    ResourceHandlePtr level;
    ResourceHandlePtr background;
  };

  /// `loads` is one of the two members.
  Routine Complete(Loads& loads, int masterFieldId);

  Loads current, next;
  std::string currentBgName;
};

}  // namespace field
