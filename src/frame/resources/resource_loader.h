#pragma once

#include <string>

#include "frame/core/singleton_behaviour.h"
#include "frame/resources/resource_handle.h"

namespace frame {

enum class LoadSceneMode { Single, Additive };

/// How game code loads by address. It forwards to `ResourceManager`, and does nothing once that is gone at shutdown.
class ResourceLoader : public SingletonBehaviour<ResourceLoader> {
 public:
  /// `onFinish` runs whatever the result: test the handle's asset.
  template <Loadable T>
  ResourceHandlePtr Load(std::string filePath, ResourceCallback onFinish, ResourceManagedLevel managedLevel) {
    return Load<T>(std::move(filePath), nullptr, std::move(onFinish), managedLevel);
  }
  template <Loadable T>
  ResourceHandlePtr Load(std::string filePath, Ref<Node> parent, ResourceCallback onFinish,
                         ResourceManagedLevel managedLevel) {
    return Load(ResourceType::Of<T>(), std::move(filePath), parent, std::move(onFinish), managedLevel);
  }
  ResourceHandlePtr Load(ResourceType type, std::string filePath, Ref<Node> parent, ResourceCallback onFinish,
                         ResourceManagedLevel managedLevel);

  bool LoadCancel(const ResourceHandlePtr& handle);
  void Unload(const ResourceHandlePtr& handle);
  void UnloadByManagedLevel(ResourceManagedLevel level);
  void UnloadAll();

  /// Scenes always load additively, whatever the mode. After a failure `onFinish` gets an empty scene.
  ResourceHandlePtr LoadScene(std::string filePath, bool activateOnLoad, LoadSceneMode loadMode,
                              Action<Scene> onFinish);
  void UnloadScene(const ResourceHandlePtr& handle, Action<> onFinish);
};

}  // namespace frame
