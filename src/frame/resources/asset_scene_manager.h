#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "frame/core/singleton_behaviour.h"
#include "frame/resources/resource_handle.h"

namespace data {
enum class FloorElement;
}

namespace frame {

struct BattleSceneAddresses {
  std::string level;
  std::string bg;
};

struct BattleSceneHandles {
  ResourceHandlePtr level;
  ResourceHandlePtr bg;
  /// The field that the scenes were chosen for, which is the one that the run must save; 0 without any.
  int masterFieldId = 0;
};

/// Loads the home's and the floors' scenes, each once however many ask. A run's first two scenes start loading while
/// the home or the title is still shown, and the run then takes them over.
class AssetSceneManager : public SingletonBehaviour<AssetSceneManager> {
 public:
  static constexpr const char* HomeSceneAddress = "Scenes/Home/Home";

  /// After a failure the scene is empty.
  using SceneCallback = Action<Scene, const ResourceHandlePtr&>;

  static std::string LevelSceneAddress(const std::string& levelId) { return "Scenes/Level/" + levelId; }
  static std::string BGSceneAddress(const std::string& bgId) { return "Scenes/BG/" + bgId; }

  /// Calls back inside the call when the scene is already loaded.
  void LoadScene(const std::string& sceneAddress, bool activateOnLoad, SceneCallback onFinished);
  /// Calls back inside the call when the scene is not this manager's.
  void UnloadScene(const std::string& sceneAddress, Action<> onFinished);
  void LoadHomeScene(bool activateOnLoad, SceneCallback onFinished);
  void UnloadHomeScene(Action<> onFinished);

  /// Takes a resumed run's field, or else draws one, and remembers the choice.
  BattleSceneAddresses GetBattleSceneAddressByMasterStageId(int masterStageId, int floorIndex,
                                                            data::FloorElement floorElement);
  std::optional<BattleSceneAddresses> TryGetCachedBattleSceneAddress() const { return cachedAddresses; }
  /// The field of the remembered addresses; 0 without any.
  int CachedMasterFieldId() const { return cachedMasterFieldId; }

  void LoadBattleScene(int masterStageId, int floorIndex, data::FloorElement floorElement, bool activateOnLoad,
                       SceneCallback onLevelSceneLoaded, SceneCallback onBGSceneLoaded);
  void UnloadBattleScene(int masterStageId, int floorIndex, data::FloorElement floorElement,
                         Action<> onLevelSceneUnloaded, Action<> onBGSceneUnloaded);
  /// The caller owns the loads from here on, and unloads them through `ResourceLoader`.
  BattleSceneHandles MoveBattleSceneResourceHandle();

  /// Unloads every scene that it still holds; those waiting are not called.
  void Reset();

 private:
  struct SceneLoader {
    ResourceHandlePtr resourceHandle;
    std::vector<SceneCallback> callbacks;
  };

  ResourceHandlePtr TakeHandle(const std::string& sceneAddress);

  std::map<std::string, std::shared_ptr<SceneLoader>> sceneLoaders;
  std::optional<BattleSceneAddresses> cachedAddresses;
  int cachedMasterFieldId = 0;
};

}  // namespace frame
