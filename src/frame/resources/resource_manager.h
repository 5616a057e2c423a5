#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "frame/core/singleton_behaviour.h"
#include "frame/resources/resource_handle.h"

namespace frame {

/// Gives the catalogs that need an update.
using CatalogCheck = Async<std::vector<std::string>>;
using CatalogUpdate = Async<>;

/// The one door to the engine's loads by address. It queues them, starts them at its next update, and lists the
/// finished ones until they are released. It counts no references: each load needs one release.
/// Game code goes through `ResourceLoader`.
class ResourceManager : public SingletonBehaviour<ResourceManager> {
 public:
  /// Starts the content system from what the device holds, and calls back whatever the outcome.
  void Init(Action<> endCallback);
  bool IsInitializedAssetManager() const { return isInitializedAddressable; }

  /// `endCallback` tells whether the catalog was replaced. After a failed update it gets false, and the update's own
  /// handle has the reason. After a failed check it is not called.
  void UpdateAddressableCatalog(Action<CatalogCheck> beginCheckingCallback, Action<CatalogUpdate> beginUpdatingCallback,
                                Action<bool> endCallback);
  /// The bytes that loading the key would still download.
  void GetDownloadSize(std::string key, Action<std::int64_t> callback);

  template <Loadable T>
  ResourceHandlePtr Load(std::string filePath, Ref<Node> parent, ResourceCallback onFinish,
                         ResourceManagedLevel managedLevel) {
    return Load(ResourceType::Of<T>(), std::move(filePath), parent, std::move(onFinish), managedLevel);
  }
  ResourceHandlePtr Load(ResourceType type, std::string filePath, Ref<Node> parent, ResourceCallback onFinish,
                         ResourceManagedLevel managedLevel);

  /// False, and nothing changes, for a load that has finished.
  bool LoadCancel(const ResourceHandlePtr& handle);
  void LoadCancelAll();
  /// Cancels an unfinished load, and releases a finished one.
  void Unload(ResourceHandlePtr handle);
  /// These two leave unfinished loads and scenes alone.
  void UnloadByManagedLevel(ResourceManagedLevel level);
  void UnloadAll();

  /// Starts at once. A failed load ends too: `onFinish` gets an empty scene, and `OnSceneLoadFailed` is raised.
  ResourceHandlePtr LoadScene(std::string filePath, bool activateOnLoad, Action<Scene> onFinish);
  /// A load that is still running ends without its callback.
  void UnloadScene(const ResourceHandlePtr& handle, Action<> onFinish);
  /// Raised with the scene's address, so that the player can be told.
  Event<const std::string&>& OnSceneLoadFailed() { return onSceneLoadFailed; }

  int GenerateHandle();
  /// The started loads, by id.
  const std::map<int, ResourceHandlePtr>& OperationList() const { return operationList; }
  const std::vector<ResourceHandlePtr>& LoadedHandleList() const { return loadedHandleList; }

 private:
  struct Request {
    ResourceHandlePtr handle;
    Ref<Node> parent;
  };

  void EachFrame() override;

  void StartOperation(const Request& request);
  static void FinishOperation(const ResourceHandlePtr& handle);
  void ListFinished();

  std::map<int, Request> requestHandleList;
  std::map<int, ResourceHandlePtr> operationList;
  std::vector<ResourceHandlePtr> loadedHandleList;
  bool isInitializedAddressable = false;
  int generateHandle = 0;
  Event<const std::string&> onSceneLoadFailed;
};

}  // namespace frame
