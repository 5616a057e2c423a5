/*
 * Ties a field manager's life to its scene: made and booted before entry, begun on entry, updated
 * while it exists and destroyed after exit.
 */
#include "engine/scene/component_type.h"

#include "field/run/field_manager.h"
#include "frame/scenes/game_scene_base.h"

namespace app {

/// Makes and drives the field manager.
class FieldScene : public GameSceneBase {
 public:
  FieldScene() : GameSceneBase(GameSceneType::Field) {}

  void Destroy() override {}

  Routine OnBeforeEnter() override {
    fieldManager = FieldManager::Create(GetNode());
    co_await fieldManager->Boot();
    co_await NextFrame();
  }

  Routine OnEnter() override { return fieldManager->Begin(); }

  void OnUpdate() override {
    if (fieldManager) fieldManager->OnUpdate();
  }

  Routine OnExit() override { co_await NextFrame(); }

  Routine OnAfterExit() override {
    // The member is emptied before the wait, so OnUpdate no longer reaches a manager that is being
    // destroyed.
    if (fieldManager) co_await std::exchange(fieldManager, nullptr)->Destroy();
    co_await NextFrame();
  }

 private:
  Ref<FieldManager> fieldManager;
};

REGISTER_COMPONENT(FieldScene)

}  // namespace app
