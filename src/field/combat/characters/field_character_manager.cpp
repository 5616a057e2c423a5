/*
 * Prepares the effects of characters' attacks and passes those attacks on. A preload walks from
 * action sequences to actions to their melee and ranged rows, gathers the effect ids, loads each
 * one and may pool copies; the unload works through the same id list to undo it. Spawned floors
 * and independent actions go on to the run's independent action manager, which controllers reach
 * through the callbacks bound in `InitController`. The remaining functions gather attack areas and
 * warning shapes from a list of controllers.
 */
#include "field/combat/characters/field_character_manager.h"

#include "data/master/master_loader.h"
#include "data/master/rows/actions.h"
#include "field/combat/characters/field_character_controller.h"
#include "field/run/events/field_landmark_controller.h"
#include "field/run/field_manager.h"
#include "field/run/independent/field_independent_action_manager.h"
#include "frame/effects/effect_pools.h"
#include "frame/resources/resource_preloader.h"

namespace field {
namespace {

// Adds the action's own effect first, then those of its melee and ranged rows. Missing rows and
// ids of 0 or less are skipped, and repeated ids are kept.
void AddEffectIds(const std::vector<int>& masterActionIds, std::vector<int>& effectIds) {
  const auto addEffectOf = [&effectIds](const auto& row) {
    if (row && row->masterEffectId > 0) effectIds.push_back(row->masterEffectId);
  };
  for (const int actionId : masterActionIds) {
    const auto action = MasterLoader::FindAction(actionId);
    if (!action) continue;
    addEffectOf(action);
    for (const int id : action->masterActionMeleeIds) addEffectOf(MasterLoader::LoadActionMelee(id));
    for (const int id : action->masterActionRangedIds) addEffectOf(MasterLoader::LoadActionRanged(id));
  }
}

// An effect used by two actions appears twice here, so it is loaded twice and later released
// twice. Removing duplicates on one side only would upset that balance.
std::vector<int> EffectIdsOf(const std::vector<int>& masterActionSequenceIds) {
  std::vector<int> effectIds;
  for (const int sequenceId : masterActionSequenceIds) {
    const auto sequence = MasterLoader::FindActionSequence(sequenceId);
    if (!sequence) continue;
    AddEffectIds(sequence->AllActionIds(), effectIds);
  }
  return effectIds;
}

}  // namespace

void FieldCharacterManager::SpawnDamageFloor(const FieldDamageFloorParamter& param) {
  fieldManagerRef->IndependentActionManager()->SpawnDamageFloor(param);
}

void FieldCharacterManager::RegisterIndependentAction(std::shared_ptr<FieldMeleeAction> action, bool isEnemiesAction) {
  fieldManagerRef->IndependentActionManager()->RegisterIndependentAction(std::move(action), isEnemiesAction);
}

// `fieldManagerRef` must be set before this runs, because the landmark controller and the UI
// container are fetched through it at once.
void FieldCharacterManager::InitController(FieldCharacterController& controller, Ref<FieldCharacter> body,
                                           FireBulletFunc onFireBullet) {
  controller.Init(body, fieldManagerRef->LandmarkController(), fieldManagerRef->CharacterUIContainer(),
                  std::move(onFireBullet), Bind(&FieldCharacterManager::SpawnDamageFloor),
                  Bind(&FieldCharacterManager::RegisterIndependentAction));
}

// The sequence ids are taken by value so that the coroutine keeps its own copy while it is
// suspended.
Routine FieldCharacterManager::PreloadAndPoolCharacterActionEffects(std::vector<int> masterActionSequenceIds,
                                                                    int poolCount,
                                                                    std::vector<int>& preloadedActionMasterEffectIds) {
  for (const int effectId : EffectIdsOf(masterActionSequenceIds)) {
    // Noted before the wait, so a routine that stops halfway through a load has already listed
    // this id for the unload.
    preloadedActionMasterEffectIds.push_back(effectId);
    co_await ResourcePreloader::Instance()->PreloadEffectAndSound(effectId);
    // A `poolCount` of 0 preloads the effect without pooling copies.
    if (poolCount > 0) EffectPools::Instance()->PoolBattleEffect(effectId, poolCount);
  }
}

void FieldCharacterManager::UnloadPreloadedCharacterActionEffect(std::vector<int>& preloadedActionMasterEffectIds) {
  // The exchange empties the caller's list before the loop, so a second call finds nothing to
  // release.
  for (const int effectId : std::exchange(preloadedActionMasterEffectIds, {})) {
    EffectPools::Instance()->Trash(effectId);
    ResourcePreloader::Instance()->UnloadPreloadedEffectAndSound(effectId);
  }
}

void FieldCharacterManager::GetAttackAreaDataListInternal(const ControllerList& controllers, AttackAreaList& areas) {
  for (const auto& controller : controllers) {
    if (!controller || controller->IsDeadState()) continue;
    // Melee areas depend on the current action, but element balls are asked for either way.
    if (controller->IsDamageAssessmentByAction()) controller->TryGetMeleeAttackAreaDataList(areas);
    controller->TryGetElementBallAttackAreaDataList(areas);
  }
}

void FieldCharacterManager::GetAttackSignShapeDataListInternal(const ControllerList& controllers,
                                                               AttackShapeList& shapes) {
  for (const auto& controller : controllers) {
    if (controller && controller->IsDamageAssessmentByAction()) controller->TryGetAttackSignShapeList(shapes);
  }
}

}  // namespace field
