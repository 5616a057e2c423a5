/*
 * Passes load and unload requests on to the `ResourceManager` singleton, which holds the queues
 * and lists; nothing is stored here. The manager is looked up at each call instead of being kept,
 * as it can be gone during shutdown.
 */
#include "frame/resources/resource_loader.h"

#include "engine/scene/component_type.h"
#include "frame/resources/resource_manager.h"

namespace frame {

REGISTER_COMPONENT(ResourceLoader)

ResourceHandlePtr ResourceLoader::Load(ResourceType type, std::string filePath, Ref<Node> parent,
                                       ResourceCallback onFinish, ResourceManagedLevel managedLevel) {
  const auto manager = ResourceManager::Instance();
  // Null means that nothing was queued, and `onFinish` will not run.
  return manager ? manager->Load(type, std::move(filePath), parent, std::move(onFinish), managedLevel) : nullptr;
}

bool ResourceLoader::LoadCancel(const ResourceHandlePtr& handle) {
  const auto manager = ResourceManager::Instance();
  return manager && handle && manager->LoadCancel(handle);
}

void ResourceLoader::Unload(const ResourceHandlePtr& handle) {
  if (const auto manager = ResourceManager::Instance(); manager && handle) manager->Unload(handle);
}

void ResourceLoader::UnloadByManagedLevel(ResourceManagedLevel level) {
  if (const auto manager = ResourceManager::Instance()) manager->UnloadByManagedLevel(level);
}

void ResourceLoader::UnloadAll() {
  if (const auto manager = ResourceManager::Instance()) manager->UnloadAll();
}

ResourceHandlePtr ResourceLoader::LoadScene(std::string filePath, bool activateOnLoad, LoadSceneMode,
                                            Action<Scene> onFinish) {
  return ResourceManager::Instance()->LoadScene(std::move(filePath), activateOnLoad, std::move(onFinish));
}

void ResourceLoader::UnloadScene(const ResourceHandlePtr& handle, Action<> onFinish) {
  const auto manager = ResourceManager::Instance();
  // The callback runs even with nothing to unload, so that a sequence waiting for it can go on.
  if (!manager || !handle) return onFinish();
  manager->UnloadScene(handle, std::move(onFinish));
}

}  // namespace frame
