/*
 * Starts loading a stage's level and background scenes without activating them, and later
 * activates both as one step. The constructor gives each load a callback that fills one slot, and
 * the activation routine waits on the same two slots, so it may be started before the loads have
 * ended.
 */
#include "home/departure/battle_scene_preload.h"

#include "data/master/rows/stages.h"
#include "engine/core/pending.h"
#include "frame/resources/asset_scene_manager.h"

namespace home {
namespace {

AssetSceneManager::SceneCallback Filling(Pending<Scene> slot) {
  return [slot](Scene scene, const ResourceHandlePtr&) { slot(scene); };
}

// The slots are taken by value, so the coroutine holds its own copies and does not depend on the
// object that started it.
Routine ActivateWhenLoaded(Pending<Scene> level, Pending<Scene> background) {
  const Scene levelScene = co_await level;
  const Scene backgroundScene = co_await background;
  // Both activations begin before the wait, so neither holds up the start of the other.
  const auto levelActivation = levelScene.Activate();
  const auto backgroundActivation = backgroundScene.Activate();
  co_await Until([&] { return levelActivation.IsDone() && backgroundActivation.IsDone(); });
}

}  // namespace

BattleScenePreload::BattleScenePreload(int masterStageId) {
  AssetSceneManager::Instance()->LoadBattleScene(masterStageId, /*floorIndex=*/0, FloorElement::Fire,
                                                 /*activateOnLoad=*/false, Filling(level), Filling(background));
}

Routine BattleScenePreload::Activate() const { return ActivateWhenLoaded(level, background); }

}  // namespace home
