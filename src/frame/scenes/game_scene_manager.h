#pragma once

#include "frame/core/singleton_behaviour.h"
#include "frame/scenes/game_scene_base.h"

namespace frame {

class GameSceneTransition;

/// Owns the current top-level scene, and changes it behind a black cover, one change at a time.
class GameSceneManager : public SingletonBehaviour<GameSceneManager> {
 public:
  /// The component class named after the type, such as `TitleScene`. Throws when there is none.
  static const ComponentType& GameSceneTypeToClassType(GameSceneType type);

  void Boot(GameSceneType bootScene);
  /// Ignored while a change is running.
  void ChangeScene(GameSceneType nextType);
  /// Ends the current scene without a successor. A running change is abandoned, since it may never end.
  Routine Shutdown();

  /// Throws while no scene is current.
  GameSceneType GetCurrentGameSceneType() const { return currentGameScene->SceneType(); }
  bool IsCurrentScene(GameSceneType type) const { return currentGameScene && currentGameScene->SceneType() == type; }
  bool IsCurrentSceneField() const { return IsCurrentScene(GameSceneType::Field); }
  bool IsChanging() const { return gameSceneChanger.IsRunning(); }

 private:
  static constexpr float FadeSeconds = 0.6f;

  void EachFrame() override;
  Routine Change(Ref<GameSceneBase> next);
  Routine Leave(Ref<GameSceneBase> scene);
  void BeginCover();
  void DestroyScenes();

  Ref<GameSceneTransition> transition;
  Routine gameSceneChanger;
  Ref<GameSceneBase> currentGameScene;
  /// From the end of its boot to the start of its shutdown; only then can it be shut down in order.
  bool isCurrentSceneWhole = false;
};

}  // namespace frame
