/*
 * Loads scenes additively and keeps one loader per address, so that requests for the same scene
 * share one load and one handle. Battle scenes come in pairs, a level and a background, whose
 * addresses follow from the run's field. The addresses are remembered, because unloading or
 * handing over the pair must name the scenes that were loaded. A handle leaves the map when its
 * scene is unloaded or passed to another owner.
 */
#include "frame/resources/asset_scene_manager.h"

#include "data/master/master_loader.h"
#include "data/master/rows/stages.h"
#include "data/save/run/local_field.h"
#include "data/save/store/local_model_loader.h"
#include "engine/scene/component_type.h"
#include "frame/resources/resource_loader.h"

namespace frame {

REGISTER_COMPONENT(AssetSceneManager)

void AssetSceneManager::LoadScene(const std::string& sceneAddress, bool activateOnLoad, SceneCallback onFinished) {
  if (const auto found = sceneLoaders.find(sceneAddress); found != sceneLoaders.end()) {
    const ResourceHandlePtr handle = found->second->resourceHandle;
    // A scene that is already there is reported at once, before this call returns.
    if (handle->GetScene()) return onFinished(handle->GetScene(), handle);
    // The load is still under way, so the request joins its queue and `activateOnLoad` of the
    // first request stands.
    return found->second->callbacks.push_back(std::move(onFinished));
  }

  const auto loader = std::make_shared<SceneLoader>();
  loader->callbacks.push_back(std::move(onFinished));
  const auto onLoaded = Bind([this, loader](Scene scene) {
    // A failed load is forgotten, so the next request tries again. The entry is matched by loader
    // and not by address, because the address may belong to a newer load by now.
    if (!scene) std::erase_if(sceneLoaders, [&loader](const auto& entry) { return entry.second == loader; });
    // The list is moved out first, so a callback that asks for a scene cannot change the list
    // being walked.
    for (const auto& callback : std::exchange(loader->callbacks, {})) callback(scene, loader->resourceHandle);
  });
  loader->resourceHandle =
      ResourceLoader::Instance()->LoadScene(sceneAddress, activateOnLoad, LoadSceneMode::Additive, onLoaded);
  sceneLoaders[sceneAddress] = loader;
}

void AssetSceneManager::UnloadScene(const std::string& sceneAddress, Action<> onFinished) {
  // The entry goes before the unloading starts, so a new request for this address begins a fresh
  // load.
  const ResourceHandlePtr handle = TakeHandle(sceneAddress);
  // With no entry for the address there is nothing to unload, and the callback runs at once.
  handle ? ResourceLoader::Instance()->UnloadScene(handle, std::move(onFinished)) : onFinished();
}

void AssetSceneManager::LoadHomeScene(bool activateOnLoad, SceneCallback onFinished) {
  LoadScene(HomeSceneAddress, activateOnLoad, std::move(onFinished));
}

void AssetSceneManager::UnloadHomeScene(Action<> onFinished) { UnloadScene(HomeSceneAddress, std::move(onFinished)); }

BattleSceneAddresses AssetSceneManager::GetBattleSceneAddressByMasterStageId(int masterStageId, int floorIndex,
                                                                             data::FloorElement floorElement) {
  const auto stage = data::MasterLoader::RequireStage(masterStageId);
  const auto run = data::LocalModelLoader::Instance().Field();
  // A comeback field uses the id saved in the run. Otherwise the field is drawn for the floor, and
  // a floor index outside the stage's list throws.
  const int fieldId = run->FieldInfo()->IsComebackField()
                          ? run->FieldInfo()->masterFieldId.Get()
                          : run->LotteryMasterFieldIdOfFirstFloor(stage->floorIds.at(floorIndex), floorElement);
  const auto field = data::MasterLoader::RequireField(fieldId);
  // The field id and both addresses are stored together, and each call overwrites those of the one
  // before.
  cachedMasterFieldId = fieldId;
  cachedAddresses = {LevelSceneAddress(field->levelId), BGSceneAddress(field->bgId)};
  return *cachedAddresses;
}

void AssetSceneManager::LoadBattleScene(int masterStageId, int floorIndex, data::FloorElement floorElement,
                                        bool activateOnLoad, SceneCallback onLevelSceneLoaded,
                                        SceneCallback onBGSceneLoaded) {
  // Resolved once for both scenes, so the level and the background belong to the same field.
  const auto addresses = GetBattleSceneAddressByMasterStageId(masterStageId, floorIndex, floorElement);
  LoadScene(addresses.level, activateOnLoad, std::move(onLevelSceneLoaded));
  LoadScene(addresses.bg, activateOnLoad, std::move(onBGSceneLoaded));
}

void AssetSceneManager::UnloadBattleScene(int masterStageId, int floorIndex, data::FloorElement floorElement,
                                          Action<> onLevelSceneUnloaded, Action<> onBGSceneUnloaded) {
  // Drawing again could name other scenes than those that were loaded.
  const auto addresses = cachedAddresses
                             ? *cachedAddresses
                             : GetBattleSceneAddressByMasterStageId(masterStageId, floorIndex, floorElement);
  UnloadScene(addresses.level, std::move(onLevelSceneUnloaded));
  UnloadScene(addresses.bg, std::move(onBGSceneUnloaded));
}

// Gives the pair and its field id to the caller. The entries leave the map, so `UnloadScene` and
// `Reset` no longer reach these scenes, and unloading them is up to the new holder.
BattleSceneHandles AssetSceneManager::MoveBattleSceneResourceHandle() {
  const auto addresses = std::exchange(cachedAddresses, std::nullopt);
  // Nothing was resolved, or the pair was already handed over.
  if (!addresses) return {};
  return {TakeHandle(addresses->level), TakeHandle(addresses->bg), std::exchange(cachedMasterFieldId, 0)};
}

void AssetSceneManager::Reset() {
  // The map is emptied before the walk, so nothing done during unloading can disturb the loop.
  for (const auto& [address, loader] : std::exchange(sceneLoaders, {})) {
    // The resource loader may already be gone, and then only the callbacks are dropped.
    if (const auto resources = ResourceLoader::Instance()) resources->UnloadScene(loader->resourceHandle, nullptr);
    // A load still under way holds its loader through `onLoaded`. Clearing the list keeps it from
    // calling those who asked before the reset.
    loader->callbacks.clear();
  }
}

ResourceHandlePtr AssetSceneManager::TakeHandle(const std::string& sceneAddress) {
  // Removes the entry and gives its handle in one step, or null for an unknown address.
  const auto entry = sceneLoaders.extract(sceneAddress);
  return entry ? entry.mapped()->resourceHandle : nullptr;
}

}  // namespace frame
