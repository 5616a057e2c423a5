/*
 * Holds one pair of scene handles for the current floor and one for the next. A floor change calls
 * LoadNext, UnloadCurrent, MakeNextCurrent and Load in that order, and the last then finds both
 * handles filled and only waits and switches the active scene.
 */
#include "field/run/flow/field_floor_scenes.h"

#include "data/master/master_loader.h"
#include "data/master/rows/stages.h"
#include "engine/core/pending.h"
#include "frame/resources/asset_scene_manager.h"
#include "frame/resources/resource_loader.h"

namespace field {
namespace {

ResourceHandlePtr StartLoad(std::string address) {
  return ResourceLoader::Instance()->LoadScene(std::move(address), /*activateOnLoad=*/true, LoadSceneMode::Additive,
                                               nullptr);
}

Routine UnloadScene(ResourceHandlePtr handle) {
  if (!handle) co_return;
  // A scene still loading is waited for, and only then unloaded.
  co_await Until([&] { return handle->IsDone(); });
  const Pending<> unloaded;
  ResourceLoader::Instance()->UnloadScene(handle, unloaded);
  co_await unloaded;
}

}  // namespace

void FieldFloorScenes::TakePreloaded() {
  const auto preloaded = AssetSceneManager::Instance()->MoveBattleSceneResourceHandle();
  current = {preloaded.level, preloaded.bg};
}

Routine FieldFloorScenes::Load(int masterFieldId) {
  currentBgName = MasterLoader::RequireField(masterFieldId)->bgId;
  co_await Complete(current, masterFieldId);
  current.background->GetScene().MakeActive();
}

Routine FieldFloorScenes::LoadNext(int masterFieldId) {
  // Sharing the handle keeps Complete from loading the background again. It relies on the name
  // that Load stored.
  if (MasterLoader::RequireField(masterFieldId)->bgId == currentBgName) next.background = current.background;
  return Complete(next, masterFieldId);
}

Routine FieldFloorScenes::Complete(Loads& loads, int masterFieldId) {
  const auto row = MasterLoader::RequireField(masterFieldId);
  if (!loads.level) loads.level = StartLoad(AssetSceneManager::LevelSceneAddress(row->levelId));
  if (!loads.background) loads.background = StartLoad(AssetSceneManager::BGSceneAddress(row->bgId));
  co_await Until([&loads] { return loads.level->IsDone() && loads.background->IsDone(); });
}

Routine FieldFloorScenes::UnloadCurrent() {
  const Loads leaving = std::exchange(current, {});
  co_await UnloadScene(leaving.level);
  // A background shared with the next floor stays loaded.
  if (leaving.background != next.background) co_await UnloadScene(leaving.background);
}

Routine FieldFloorScenes::UnloadAll() {
  co_await UnloadCurrent();
  // The second pass sees an empty next pair, so it also unloads a background that the first pass
  // spared as shared.
  MakeNextCurrent();
  co_await UnloadCurrent();
}

}  // namespace field
