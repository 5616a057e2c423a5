#pragma once

#include "frame/vocabulary.h"

namespace frame {

enum class GameSceneType { Title, Home, Field };

/// One of the game's top-level scenes: a thin component on the scene manager's node, which makes the scene's own
/// manager and drives it. The scene manager steps its routines.
class GameSceneBase : public Component {
 public:
  static constexpr std::string_view GetNameSpace() { return "App.GameLoop."; }

  GameSceneType SceneType() const { return sceneType; }
  void SetSceneType(GameSceneType type) { sceneType = type; }

  virtual void Destroy() = 0;
  /// Boots behind the full cover.
  virtual Routine OnBeforeEnter() = 0;
  /// Begins while the cover fades out.
  virtual Routine OnEnter() = 0;
  virtual void OnUpdate() = 0;
  /// Runs while the cover fades in.
  virtual Routine OnExit() = 0;
  /// Shuts down behind the full cover.
  virtual Routine OnAfterExit() = 0;

 protected:
  explicit GameSceneBase(GameSceneType sceneType) : sceneType(sceneType) {}

 private:
  GameSceneType sceneType;
};

}  // namespace frame
