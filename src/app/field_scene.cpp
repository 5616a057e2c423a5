#include "frame/scenes/game_scene_base.h"

namespace app {

/// Makes and drives the field manager.
// TODO: create the FieldManager and forward to it.
class FieldScene : public GameSceneBase {
 public:
  FieldScene() : GameSceneBase(GameSceneType::Field) {}

  void Destroy() override {}
  Routine OnBeforeEnter() override { co_return; }
  Routine OnEnter() override { co_return; }
  void OnUpdate() override {}
  Routine OnExit() override { co_await NextFrame(); }
  Routine OnAfterExit() override { co_return; }
};

REGISTER_COMPONENT(FieldScene)

}  // namespace app
