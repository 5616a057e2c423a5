#pragma once

#include "frame/vocabulary.h"

namespace field {

/// The music of a run's floors. A piece stays loaded for one floor after its own, since it is still fading out then.
class FieldFloorMusic {
 public:
  /// Makes this the current floor's piece, and starts to load it.
  void Advance(int masterSoundId);
  Routine WaitUntilLoaded() const { return preload; }
  /// Loads the next floor's piece ahead, unless it is the current one.
  Routine PreloadNext(int masterSoundId) const;
  void Play() const;

  int CurrentBgmId() const { return currentBgmId; }
  bool HasChanged() const { return currentBgmId != prevBgmId; }

 private:
  int currentBgmId = 0;
  int prevBgmId = 0;
  Routine preload;
};

}  // namespace field
