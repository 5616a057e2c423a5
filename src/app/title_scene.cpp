#include "backend/title/title_manager.h"

#include "engine/scene/component_type.h"
#include "frame/scenes/game_scene_base.h"

namespace app {

/// Makes and drives the title manager.
class TitleScene : public GameSceneBase {
 public:
  TitleScene() : GameSceneBase(GameSceneType::Title) {}

  /// The manager is still there only when a restart has cut the scene's boot or shutdown short.
  void Destroy() override {
    if (manager) manager->GetNode().DestroyImmediate();
  }
  Routine OnBeforeEnter() override {
    manager = TitleManager::Create(GetNode());
    co_await manager->Boot();
  }
  Routine OnEnter() override { return manager->Begin(); }
  void OnUpdate() override { manager->OnUpdate(); }
  Routine OnExit() override { co_await NextFrame(); }
  Routine OnAfterExit() override { return manager->Shutdown(); }

 private:
  Ref<TitleManager> manager;
};

REGISTER_COMPONENT(TitleScene)

}  // namespace app
