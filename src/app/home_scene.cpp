#include "frame/scenes/game_scene_base.h"

namespace app {

/// Makes and drives the home manager.
// TODO: create the HomeManager and forward to it.
class HomeScene : public GameSceneBase {
 public:
  HomeScene() : GameSceneBase(GameSceneType::Home) {}

  void Destroy() override {}
  Routine OnBeforeEnter() override { co_return; }
  Routine OnEnter() override { co_return; }
  void OnUpdate() override {}
  Routine OnExit() override { co_await NextFrame(); }
  Routine OnAfterExit() override { co_return; }
};

REGISTER_COMPONENT(HomeScene)

}  // namespace app
