#pragma once

#include "frame/scenes/game_scene_transition.h"

namespace ui {

/// A second cover beside that of the scene changes, for the fades within a run or the home.
class SwitchFieldTransition : public GameSceneTransition {};

}  // namespace ui
