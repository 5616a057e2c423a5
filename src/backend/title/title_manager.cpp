#include "backend/title/title_manager.h"

#include "backend/title/title_state_machine.h"

namespace backend {
namespace {

/// A scene that failed to load has been reported, and has nothing to activate.
Routine Activate(ResourceHandlePtr handle) {
  if (const Scene scene = handle->GetScene()) co_await scene.Activate();
}

}  // namespace

Ref<TitleManager> TitleManager::Create(Node& parent) {
  return Node::Create("TitleManager", parent)->AddComponent<TitleManager>();
}

Routine TitleManager::Boot() {
  stateMachine = GetNode().AddComponent<TitleStateMachine>();
  stateMachine->Init();
  co_await NextFrame();
}

Routine TitleManager::Begin() {
  stateMachine->Play();
  co_return;
}

Routine TitleManager::Shutdown() {
  if (stateMachine->IsLoadingBattleScene) {
    co_await Until([this] { return stateMachine->IsLoadedLevelScene() && stateMachine->IsLoadedBGScene(); });
    co_await WhenAll(Activate(stateMachine->LevelSceneHandle), Activate(stateMachine->BGSceneHandle));
  }
  stateMachine->Destroy();
  // At once, so that the next title's manager is not taken for a second one.
  GetNode().DestroyImmediate();
}

}  // namespace backend
