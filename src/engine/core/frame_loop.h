#pragma once

#include "engine/core/action.h"

namespace engine {

/// The parts of a frame, in order.
enum class Phase {
  Input,
  Completions,
  Start,
  Update,
  Routines,
  Tweens,
  Navigation,
  Triggers,
  Animation,
  LateUpdate,
  Layout,
  Draw,
  EndOfFrame,
  Destruction,
};

/// Calls the engine's systems once a frame. A system is a `PerBoot` object that adds itself when first used.
class FrameLoop {
 public:
  static void Add(Phase phase, Action<> system);
  /// A step that `draws` not skips the `Draw` phase.
  static void RunFrame(bool draws = true);
};

}  // namespace engine
