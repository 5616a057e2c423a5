#include "frame/scenes/game_scene_base.h"

namespace app {

/// Makes and drives the title manager.
// TODO: create the TitleManager and forward to it.
class TitleScene : public GameSceneBase {
 public:
  TitleScene() : GameSceneBase(GameSceneType::Title) {}

  void Destroy() override {}
  Routine OnBeforeEnter() override { co_return; }
  Routine OnEnter() override { co_return; }
  void OnUpdate() override {}
  Routine OnExit() override { co_await NextFrame(); }
  Routine OnAfterExit() override { co_return; }
};

REGISTER_COMPONENT(TitleScene)

}  // namespace app
