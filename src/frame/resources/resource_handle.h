#pragma once

#include <limits>
#include <memory>
#include <string>

#include "engine/assets/loads.h"
#include "engine/core/asset_type.h"
#include "frame/vocabulary.h"

namespace frame {

/// How long a load is kept.
enum class ResourceManagedLevel { NoneManaged = 0, Always = 1, InHome = 2, InBattle = 3 };

/// What can be loaded by address: `Node` for a live instance of a template, or an asset class.
template <class T>
concept Loadable = std::same_as<T, Node> || IsAsset<T>;

template <Loadable T>
using Loaded = std::conditional_t<std::same_as<T, Node>, Ref<Node>, std::shared_ptr<T>>;

/// Which of the three kinds of load a handle stands for.
struct ResourceType {
  enum class Kind { Asset, Instance, Scene };

  template <Loadable T>
  static constexpr ResourceType Of() {
    if constexpr (std::same_as<T, Node>) {
      return {Kind::Instance};
    } else {
      return {Kind::Asset, AssetTypeOf<T>};
    }
  }

  Kind kind = Kind::Asset;
  AssetType asset{};
};

class ResourceHandle;
using ResourceHandlePtr = std::shared_ptr<ResourceHandle>;
using ResourceCallback = Action<const ResourceHandlePtr&>;

/// One load by address, shared between the resource manager and whoever asked. It stays readable after its release.
class ResourceHandle {
 public:
  static constexpr int NoId = std::numeric_limits<int>::min();

  ResourceHandle() = default;
  ResourceHandle(int id, std::string filePath, ResourceType type, ResourceManagedLevel managedLevel,
                 ResourceCallback callBack);

  int Id() const { return id; }
  const std::string& FilePath() const { return filePath; }
  ResourceManagedLevel ManagedLevel() const { return managedLevel; }
  bool IsInstance() const { return type.kind == ResourceType::Kind::Instance; }

  /// Whether the load has ended, well or badly, and its callback has run.
  bool IsDone() const { return isDone && Work().IsDone(); }
  bool IsFailed() const { return Work().IsFailed(); }
  float Progress() const { return Work().Progress(); }
  void SetFinish() { isDone = true; }

  /// The instance (`Asset<Node>()`) or asset. None before the end, after a failure or the release, and for another
  /// type.
  template <Loadable T>
  Loaded<T> Asset() const {
    if constexpr (std::same_as<T, Node>) {
      return request.Result();
    } else {
      return type.asset.kind == T::AssetKind ? std::static_pointer_cast<T>(requestAsset.Result()) : nullptr;
    }
  }
  bool HasAsset() const { return request.Result() || requestAsset.Result(); }
  /// Empty unless a scene load has succeeded.
  Scene GetScene() const { return requestScene.Result(); }

 private:
  friend class ResourceManager;

  const AsyncBase& Work() const;
  /// Destroys the instance, or lets go of the asset.
  void Release();

  int id = NoId;
  bool isDone = false;
  std::string filePath;
  ResourceType type;
  ResourceManagedLevel managedLevel = ResourceManagedLevel::NoneManaged;
  Async<std::shared_ptr<void>> requestAsset;
  Async<Ref<Node>> request;
  Async<Scene> requestScene;
  ResourceCallback callBack;
  bool isSceneUnloaded = false;
};

}  // namespace frame
