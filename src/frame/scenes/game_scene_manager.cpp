/*
 * Swaps one top-level scene for the next as a single routine that EachFrame steps. ChangeScene
 * adds the new scene component and starts Change, which covers the screen, ends the old scene,
 * boots the new one and lifts the cover. While that routine runs, OnUpdate is not called. Shutdown
 * runs the same routine without a successor, then destroys what is left.
 */
#include "frame/scenes/game_scene_manager.h"

#include "engine/assets/assets.h"
#include "engine/core/enum_names.h"
#include "engine/scene/component_type.h"
#include "frame/core/debug_log.h"
#include "frame/scenes/game_scene_transition.h"
#include "frame/waiting/loading_animation_manager.h"
#include "frame/widgets/ui_manager.h"

namespace frame {

REGISTER_COMPONENT(GameSceneManager)

const ComponentType& GameSceneManager::GameSceneTypeToClassType(GameSceneType type) {
  // GameSceneType::Title, for example, looks up the component class "TitleScene".
  const std::string name = fmt::format("{}Scene", NameOf(type));
  const ComponentType* found = ComponentType::Find(name);
  if (!found) DebugLog::Exception(fmt::format("Not found class. {}{}", GameSceneBase::GetNameSpace(), name));
  return *found;
}

void GameSceneManager::Boot(GameSceneType bootScene) {
  const auto widgets = UIManager::Instance();
  transition = widgets->CreateUIWidget<GameSceneTransition>(widgets->FrontContainer(), 0);
  transition->Init();
  ChangeScene(bootScene);
}

void GameSceneManager::ChangeScene(GameSceneType nextType) {
  if (IsChanging()) return;
  const auto next = GetNode().AddComponent(GameSceneTypeToClassType(nextType)).As<GameSceneBase>();
  if (!next) return;
  next->SetSceneType(nextType);
  gameSceneChanger = Change(next);
  // The first step runs at once, so the cover starts in the frame of the call.
  gameSceneChanger.Step();
}

void GameSceneManager::EachFrame() {
  if (IsChanging()) {
    gameSceneChanger.Step();
  } else if (currentGameScene) {
    currentGameScene->OnUpdate();
  }
}

Routine GameSceneManager::Change(Ref<GameSceneBase> next) {
  const Ref<GameSceneBase> previous = currentGameScene;
  // Taken before the old scene is destroyed, because the later steps must still know whether there
  // is a cover to lift. The first boot has none.
  const bool hadScene = static_cast<bool>(previous);
  if (hadScene) {
    co_await Leave(previous);
    previous->DestroyComponent();
  }
  currentGameScene = next;
  if (!next) co_return;

  co_await next->OnBeforeEnter();
  isCurrentSceneWhole = true;
  if (hadScene) {
    transition->EndTransition(FadeSeconds);
    LoadingAnimationManager::Instance()->EndLoading(LoadingType::SceneChange);
  }
  co_await next->OnEnter();
}

Routine GameSceneManager::Leave(Ref<GameSceneBase> scene) {
  BeginCover();
  LoadingAnimationManager::Instance()->BeginLoading(LoadingType::SceneChange);
  co_await scene->OnExit();
  // OnExit may finish before the fade does. Shutting down waits for the full cover, so the player
  // never sees the scene come apart.
  co_await Until([this] { return transition->IsFillTransitionColor(); });
  // A scene abandoned during its boot skips OnAfterExit. The exchange also keeps a repeated Leave
  // from running it twice.
  if (std::exchange(isCurrentSceneWhole, false)) co_await scene->OnAfterExit();
  scene->Destroy();
  // What the scene destroyed lets go of its assets at the end of this frame.
  co_await NextFrame();
  Assets::UnloadUnused();
}

void GameSceneManager::BeginCover() {
  // The last change's fade-out would swallow the new fade.
  if (transition->IsFadingOut()) transition->CancelTransition();
  transition->StartTransitionBlack(FadeSeconds);
}

Routine GameSceneManager::Shutdown() {
  if (transition) BeginCover();
  // The old routine must stop first, since Change(nullptr) takes over the same currentGameScene.
  gameSceneChanger.Stop();
  gameSceneChanger = Change(nullptr);
  co_await Until([this] { return !IsChanging(); });
  DestroyScenes();
  UIManager::Instance()->DestroyUIWidget(std::exchange(transition, nullptr));
}

void GameSceneManager::DestroyScenes() {
  // An abandoned change leaves the scene that was to come, and managers that never finished booting.
  currentGameScene = nullptr;
  for (const auto& scene : GetNode().GetComponents<GameSceneBase>()) scene->DestroyComponent();
  for (const auto& manager : GetNode().Children()) manager->Destroy();
}

}  // namespace frame
