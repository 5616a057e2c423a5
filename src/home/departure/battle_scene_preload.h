#pragma once

#include "engine/assets/loads.h"
#include "engine/core/pending.h"
#include "frame/vocabulary.h"

namespace home {

/// The two scenes of a run's first floor, which load unseen while the home still shows. The scene-asset manager keeps
/// them until the run takes them over.
class BattleScenePreload {
 public:
  explicit BattleScenePreload(int masterStageId);

  /// Whether both loads have ended, well or badly.
  bool IsDone() const { return level.IsFilled() && background.IsFilled(); }
  bool IsLoaded() const { return IsDone() && level.Value() && background.Value(); }
  /// Waits for the loads to end, and brings what they gave into the world.
  Routine Activate() const;

 private:
  Pending<Scene> level, background;
};

}  // namespace home
