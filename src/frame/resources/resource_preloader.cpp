/*
 * Loads objects ahead of use and keeps them by address with a reference count, template instances
 * being switched off and moved far away. `Preload` notes a load in `preloadingHandles`, and `Keep`
 * moves it to `cachedResources` when it succeeds. `Instantiate` then copies the kept original, and
 * `Unload` counts down. The manager can release a kept load behind this class's back, so lookups
 * go through `IsPreloaded`, which checks that the asset is still there.
 */
#include "frame/resources/resource_preloader.h"

#include "engine/scene/component_type.h"
#include "frame/resources/resource_loader.h"

namespace frame {
namespace {

void UnloadEach(const std::vector<ResourceHandlePtr>& handles) {
  for (const auto& handle : handles) ResourceLoader::Instance()->Unload(handle);
}

}  // namespace

REGISTER_COMPONENT(ResourcePreloader)

void ResourcePreloader::Preload(ResourceType type, const std::string& filePath, Ref<Node> parent, Action<bool> onFinish,
                                ResourceManagedLevel managedLevel) {
  if (IsPreloaded(filePath)) {
    ++cachedResources.at(filePath).refCount;
    return onFinish(true);
  }
  const auto onLoaded = Bind([this, onFinish](const ResourceHandlePtr& handle) {
    const bool isLoaded = handle->HasAsset();
    if (isLoaded) Keep(handle);
    onFinish(isLoaded);
  });
  // Without a parent of its own, an instance is placed under this component's node.
  preloadingHandles.push_back(
      ResourceLoader::Instance()->Load(type, filePath, parent ? parent : GetNode(), onLoaded, managedLevel));
}

void ResourcePreloader::Keep(const ResourceHandlePtr& handle) {
  std::erase(preloadingHandles, handle);
  // True for a new address, and for an entry whose first load the manager has released. Such an
  // entry starts over with a count of 0, since its old references were to an asset that is gone.
  const bool isStale = !IsPreloaded(handle->FilePath());
  ResourceInfo& info = cachedResources[handle->FilePath()];
  if (isStale) UnloadEach(std::exchange(info, {}).handles);
  // Two overlapping preloads of one address leave two handles and a count of 2. The first `Unload`
  // only lowers the count to 1; the second releases both handles.
  info.handles.push_back(handle);
  ++info.refCount;

  if (const auto instance = handle->Asset<Node>(); instance && instance->IsActiveSelf()) {
    instance->SetActive(false);
    instance->SetPosition(HidePosition);
  }
}

bool ResourcePreloader::IsPreloaded(const std::string& filePath) const {
  const auto found = cachedResources.find(filePath);
  // `Keep` adds a handle to each entry that it makes, so `front` has something to return.
  return found != cachedResources.end() && found->second.handles.front()->HasAsset();
}

Ref<Node> ResourcePreloader::Instantiate(const std::string& filePath, Ref<Node> parent) const {
  const auto original = IsPreloaded(filePath) ? cachedResources.at(filePath).handles.front()->Asset<Node>() : nullptr;
  if (!original) return nullptr;
  const Ref<Node> copy = Clone(*original, parent);
  // The kept original is inactive, so its copy has to be switched on.
  copy->SetActive(true);
  return copy;
}

void ResourcePreloader::Unload(const std::string& filePath) {
  if (!ResourceLoader::ExistsInstance()) return;
  const auto found = cachedResources.find(filePath);
  if (found == cachedResources.end() || --found->second.refCount > 0) return;
  // `extract` takes the entry out of the map before its loads are released.
  UnloadEach(cachedResources.extract(found).mapped().handles);
}

void ResourcePreloader::LoadCancel(const std::string& filePath) {
  if (!ResourceLoader::ExistsInstance()) return;
  // Drops each pending load of this address, whether or not the manager could still cancel it.
  // Entries already in the cache keep their references.
  std::erase_if(preloadingHandles, [&filePath](const ResourceHandlePtr& handle) {
    if (handle->FilePath() == filePath) ResourceLoader::Instance()->LoadCancel(handle);
    return handle->FilePath() == filePath;
  });
}

void ResourcePreloader::LoadCancelAll() {
  if (!ResourceLoader::ExistsInstance()) return;
  for (const auto& handle : std::exchange(preloadingHandles, {})) ResourceLoader::Instance()->LoadCancel(handle);
}

void ResourcePreloader::ForceUnloadAll() {
  if (!ResourceLoader::ExistsInstance()) return;
  for (const auto& entry : std::exchange(cachedResources, {})) UnloadEach(entry.second.handles);
}

}  // namespace frame
