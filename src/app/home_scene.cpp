/*
 * Ties a home manager's life to its scene: made and booted before entry, begun on entry, updated
 * while it exists and destroyed after exit.
 */
#include "engine/scene/component_type.h"

#include "frame/scenes/game_scene_base.h"
#include "home/home_manager.h"

namespace app {

/// Makes and drives the home manager.
class HomeScene : public GameSceneBase {
 public:
  HomeScene() : GameSceneBase(GameSceneType::Home) {}

  void Destroy() override {}

  Routine OnBeforeEnter() override {
    homeManager = HomeManager::Create(GetNode());
    co_await homeManager->Boot();
    co_await NextFrame();
  }

  Routine OnEnter() override {
    co_await homeManager->Begin();
    co_await NextFrame();
  }

  void OnUpdate() override {
    if (homeManager) homeManager->OnUpdate();
  }

  Routine OnExit() override { co_await NextFrame(); }

  Routine OnAfterExit() override {
    // The exchange empties the member before Destroy is awaited, so OnUpdate passes over a manager
    // that is being taken down.
    if (homeManager) co_await std::exchange(homeManager, nullptr)->Destroy();
    co_await NextFrame();
  }

 private:
  Ref<HomeManager> homeManager;
};

REGISTER_COMPONENT(HomeScene)

}  // namespace app
