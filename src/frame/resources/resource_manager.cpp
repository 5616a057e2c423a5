/*
 * Moves asset and instance loads through three containers: `requestHandleList` while queued,
 * `operationList` once started and `loadedHandleList` when finished. `EachFrame` starts what was
 * queued and then lists what has ended. Cancelling a load means erasing its entry from the first
 * two, and a started load that has lost its entry releases its own result when it ends. Scene
 * loads stay out of these containers and start inside the call, so whoever holds the handle must
 * unload them. The catalog update and the download size are separate services built on
 * `DownloadableContent`.
 */
#include "frame/resources/resource_manager.h"

#include <fmt/format.h>

#include "engine/assets/downloadable_content.h"
#include "engine/core/log.h"
#include "engine/scene/component_type.h"
#include "frame/resources/storage_providers.h"

namespace frame {
namespace {

/// The player cannot go on without what failed, so the reason must be findable even while the log is off.
void AlertIfFailed(std::string_view what, const AsyncBase& work) {
  if (work.IsFailed()) Log::Alert(fmt::format("{} failed: {}", what, work.Error()));
}

// Sums the bundles that the key depends on. An unknown key gives 0, and a dependency without
// bundle data adds nothing. With one bundle already cached and another of 500 bytes not cached,
// the result is 500.
Routine MeasureDownload(Async<std::int64_t> size, std::string key) {
  std::int64_t bytes = 0;
  if (const auto location = DownloadableContent::Locate(key)) {
    for (const ResourceLocation& dependency : location->dependencies) {
      if (dependency.data) bytes += PlayFabStorageAssetBundleRequestOptions::ComputeSize(*dependency.data);
    }
  }
  size.Succeed(bytes);
  co_return;
}

}  // namespace

REGISTER_COMPONENT(ResourceManager)

void ResourceManager::Init(Action<> endCallback) {
  DownloadableContent::Initialize().Then([endCallback](const Async<>&) { endCallback(); });
}

void ResourceManager::UpdateAddressableCatalog(Action<CatalogCheck> beginCheckingCallback,
                                               Action<CatalogUpdate> beginUpdatingCallback, Action<bool> endCallback) {
  const auto end = Bind([this, endCallback](bool isUpdated) {
    isInitializedAddressable = true;
    endCallback(isUpdated);
  });
  const CatalogCheck check = DownloadableContent::CheckForCatalogUpdates();
  beginCheckingCallback(check);
  check.Then([beginUpdatingCallback, end = Action<bool>(end)](const CatalogCheck& checked) {
    // Leaving here skips `end`, so a failed check does not set `isInitializedAddressable`.
    if (checked.IsFailed()) return AlertIfFailed("the catalog check", checked);
    if (checked.Result().empty()) return end(false);

    const CatalogUpdate update = DownloadableContent::UpdateCatalogs();
    beginUpdatingCallback(update);
    update.Then([end](const CatalogUpdate& updated) {
      // A failed update still goes on to `end`, which marks the content as initialized and reports
      // false.
      AlertIfFailed("the catalog update", updated);
      end(!updated.IsFailed());
    });
  });
}

void ResourceManager::GetDownloadSize(std::string key, Action<std::int64_t> callback) {
  const auto size = Async<std::int64_t>::Begin();
  size.Drive(MeasureDownload(size, std::move(key)));
  size.Then([callback](const Async<std::int64_t>& measured) { callback(measured.Result()); });
}

ResourceHandlePtr ResourceManager::Load(ResourceType type, std::string filePath, Ref<Node> parent,
                                        ResourceCallback onFinish, ResourceManagedLevel managedLevel) {
  const int id = GenerateHandle();
  auto handle = std::make_shared<ResourceHandle>(id, std::move(filePath), type, managedLevel, std::move(onFinish));
  // Queued only, so the caller has the returned handle before the load starts. The parent is
  // stored beside it because it is needed just once, at the start.
  requestHandleList[id] = {handle, parent};
  return handle;
}

bool ResourceManager::LoadCancel(const ResourceHandlePtr& handle) {
  // Asks the load itself, not `ResourceHandle::IsDone`, which stays false until the callback has
  // returned. A cancel from inside the load's own callback therefore changes nothing.
  if (handle->Work().IsDone()) return false;
  handle->callBack = nullptr;
  const int id = handle->Id();
  // An id is in one map at most, so the sum is 1 for a load that was cancelled and 0 for one found
  // in neither.
  return requestHandleList.erase(id) + operationList.erase(id) > 0;
}

void ResourceManager::LoadCancelAll() {
  // Walks copies, because `LoadCancel` erases from the maps themselves.
  for (const auto& entry : std::map(requestHandleList)) LoadCancel(entry.second.handle);
  for (const auto& entry : std::map(operationList)) LoadCancel(entry.second);
}

// Taking the handle by value keeps it alive while its list entries are erased. A second unload of
// a finished load finds no entry and releases nothing.
void ResourceManager::Unload(ResourceHandlePtr handle) {
  if (LoadCancel(handle)) return;
  // A load that finished since the last update is still among the operations.
  if (operationList.erase(handle->Id()) + std::erase(loadedHandleList, handle) > 0) handle->Release();
}

void ResourceManager::UnloadByManagedLevel(ResourceManagedLevel level) {
  // Loads that ended since the last update are listed first; otherwise the loop would miss them.
  ListFinished();
  for (const auto& handle : std::vector(loadedHandleList)) {
    if (handle->ManagedLevel() == level) Unload(handle);
  }
}

void ResourceManager::UnloadAll() {
  ListFinished();
  for (const auto& handle : std::vector(loadedHandleList)) Unload(handle);
}

ResourceHandlePtr ResourceManager::LoadScene(std::string filePath, bool activateOnLoad, Action<Scene> onFinish) {
  auto handle = std::make_shared<ResourceHandle>(GenerateHandle(), filePath, ResourceType{ResourceType::Kind::Scene},
                                                 ResourceManagedLevel::NoneManaged, nullptr);
  handle->requestScene = Scene::Load(std::move(filePath), activateOnLoad);
  handle->requestScene.Then(Bind([this, handle, onFinish](const Async<Scene>& load) {
    // Unloaded while still loading: the handle ends with no alert, callback or failure event.
    if (handle->isSceneUnloaded) return handle->SetFinish();
    AlertIfFailed(handle->FilePath(), load);
    Guarded(handle->FilePath(), [&] { onFinish(load.Result()); });
    // Comes after `onFinish`, so `IsDone` is still false inside that callback but already true
    // when the failure event is raised.
    handle->SetFinish();
    if (load.IsFailed()) onSceneLoadFailed(handle->FilePath());
  }));
  return handle;
}

void ResourceManager::UnloadScene(const ResourceHandlePtr& handle, Action<> onFinish) {
  // Set before the unload begins, so that a load ending from here on sees it and stays quiet.
  handle->isSceneUnloaded = true;
  Scene::Unload(handle->requestScene).Then([onFinish](const Async<>&) { onFinish(); });
}

int ResourceManager::GenerateHandle() {
  // The first id is 1. After the largest int comes 0 instead of an overflow, so ids are never
  // negative and cannot equal `NoId`.
  return generateHandle = generateHandle == std::numeric_limits<int>::max() ? 0 : generateHandle + 1;
}

void ResourceManager::EachFrame() {
  // The queue is emptied before anything starts, so a load requested during this loop waits for
  // the next update.
  for (const auto& entry : std::exchange(requestHandleList, {})) StartOperation(entry.second);
  ListFinished();
}

void ResourceManager::StartOperation(const Request& request) {
  const ResourceHandlePtr& handle = request.handle;
  // Captures the handle and not the manager, which may be gone by the time the load ends.
  const auto finish = [handle](const AsyncBase&) { FinishOperation(handle); };
  if (handle->IsInstance()) {
    handle->request = InstantiateAsync(handle->FilePath(), request.parent);
    handle->request.Then(finish);
  } else {
    handle->requestAsset = LoadAsync(handle->type.asset, handle->FilePath());
    handle->requestAsset.Then(finish);
  }
  operationList[handle->Id()] = handle;
}

void ResourceManager::FinishOperation(const ResourceHandlePtr& handle) {
  // No entry means that the load was cancelled. Nobody will ask for the result any more, so it is
  // released here.
  if (!ExistsInstance() || !Instance()->operationList.contains(handle->Id())) return handle->Release();
  AlertIfFailed(handle->FilePath(), handle->Work());
  // Failed loads get their callback too, and are listed as finished like the others. `SetFinish`
  // follows, which keeps `ListFinished` from moving the handle while its callback runs.
  Guarded(handle->FilePath(), [&handle] { handle->callBack.Take()(handle); });
  handle->SetFinish();
}

void ResourceManager::ListFinished() {
  std::erase_if(operationList, [this](const auto& entry) {
    if (entry.second->IsDone()) loadedHandleList.push_back(entry.second);
    return entry.second->IsDone();
  });
}

}  // namespace frame
