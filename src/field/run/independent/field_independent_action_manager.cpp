/*
 * Runs melee actions and damage floors that are registered here, kept apart for the allies' and
 * the enemies' side. An action gets callbacks when it starts, through which it spawns floors and
 * registers effects; OnUpdate then advances all of them, and GetAttackAreaDataList collects their
 * attack areas by side. The second half manages effect resources: it follows action sequences to
 * actions, to damage floors and to effect ids, preloads those and later trashes what the party no
 * longer needs. preloadedMasterEffectIds links the two steps, with one entry for each preload.
 */
#include "field/run/independent/field_independent_action_manager.h"

#include "data/master/master_loader.h"
#include "data/master/rows/actions.h"
#include "data/rules/run/local_logic_field_party.h"
#include "field/combat/actions/field_melee_action.h"
#include "field/combat/areas/field_damage_floor.h"
#include "field/combat/characters/field_character.h"
#include "field/run/field_floor_parameter.h"
#include "field/run/rosters/field_party_manager.h"
#include "frame/effects/effect_pools.h"
#include "frame/resources/resource_preloader.h"

namespace field {
namespace {

constexpr int DamageFloorEffectPoolCount = 8;

// Sequences that cannot be loaded are skipped. Repeated actions stay in the list, and so do the
// repeated floors and effects that follow from them.
std::vector<int> ActionIdsOf(const std::vector<int>& masterActionSequenceIds) {
  std::vector<int> actionIds;
  for (const int id : masterActionSequenceIds) {
    const auto sequence = MasterLoader::LoadActionSequence(id);
    if (!sequence) continue;
    std::ranges::copy(sequence->AllActionIds(), std::back_inserter(actionIds));
  }
  return actionIds;
}

std::vector<int> DamageFloorIdsOf(const std::vector<int>& masterActionIds) {
  std::vector<int> floorIds;
  const auto addFloorOf = [&floorIds](const auto& part) {
    // The id is taken as it stands; AddDamageFloorEffectIdList later passes over ids that have no
    // assets.
    if (part) floorIds.push_back(part->spawningMasterDamageFloorId);
  };
  for (const int actionId : masterActionIds) {
    const auto action = MasterLoader::LoadAction(actionId);
    if (!action) continue;
    for (const int id : action->masterActionMeleeIds) addFloorOf(MasterLoader::LoadActionMelee(id));
    for (const int id : action->masterActionRangedIds) addFloorOf(MasterLoader::LoadActionRanged(id));
  }
  return floorIds;
}

}  // namespace

// Returns at once with the manager and hands the Init routine back through `initializer`, for the
// caller to see through.
Ref<FieldIndependentActionManager> FieldIndependentActionManager::Create(
    Routine& initializer, Ref<Node> parent, std::shared_ptr<const FieldFloorParameter> floorParameter) {
  const Ref<Node> node = Node::Create("FieldIndependentActionManager");
  node->SetParent(parent, Keep::World);
  const auto manager = node->AddComponent<FieldIndependentActionManager>();
  initializer = manager->Init(std::move(floorParameter));
  return manager;
}

Routine FieldIndependentActionManager::Init(std::shared_ptr<const FieldFloorParameter> inFloorParameter) {
  floorParameter = std::move(inFloorParameter);
  co_await NextFrame();
}

void FieldIndependentActionManager::RegisterIndependentAction(std::shared_ptr<FieldMeleeAction> action,
                                                              bool isEnemiesAction) {
  // Play has to come first, since the pointer is moved into its side's list right after.
  action->Play(Bind(&FieldIndependentActionManager::SpawnDamageFloor),
               Bind(&FieldIndependentActionManager::RegisterActionEffect));
  (isEnemiesAction ? enemies : allies).actions.push_back(std::move(action));
}

void FieldIndependentActionManager::SpawnDamageFloor(const FieldDamageFloorParamter& param) {
  const auto row = MasterLoader::FindDamageFloor(param.masterDamageFloorId);
  if (!row) return;
  // A floor beyond the walls is dropped only if its row asks for that; others may appear outside.
  if (row->HiddenIfOutsideWall && floorParameter->IsOut(FieldDamageFloor::CalculateSpawnPoint(param))) return;

  const Ref<Node> node = Node::Create("DamageFloor_" + std::to_string(param.masterDamageFloorId), GetNode());
  const auto floor = node->AddComponent<FieldDamageFloor>();
  // The callback below keeps this reference. That works because both sides are members, and Reset
  // replaces their contents rather than the objects themselves.
  Side& side = param.IsEnemysAttack() ? enemies : allies;
  // Listed before Play, so that a floor which finishes immediately is found and removed by its own
  // callback.
  side.damageFloors.push_back(floor);
  floor->Play(param, Bind([&side](Ref<FieldDamageFloor> finished) {
                std::erase(side.damageFloors, finished);
                finished->Destroy();
              }));
}

void FieldIndependentActionManager::OnUpdate(float delta) {
  for (auto* actions : {&allies.actions, &enemies.actions}) {
    // An action that finishes during an update stays listed until the next one, so queries in
    // between still reach it.
    std::erase_if(*actions, [](const auto& action) { return action->IsActionFinished(); });
    for (auto action = actions->rbegin(); action != actions->rend(); ++action) (*action)->OnUpdate(delta);
  }
  for (const Side* side : {&allies, &enemies}) {
    // A copy, because a floor that ends removes itself.
    for (const auto& floor : std::vector(side->damageFloors)) floor->OnUpdate(delta);
  }
  playingEffects.OnUpdate(delta);
}

// Appends to the caller's lists without clearing them.
void FieldIndependentActionManager::GetAttackAreaDataList(AttackAreaList& allysAttackAreaList,
                                                          AttackAreaList& enemiesAttackAreaList) {
  for (const auto& action : allies.actions) action->TryGetAttackAreaDataListByPossessionPosition(allysAttackAreaList);
  for (const auto& action : enemies.actions)
    action->TryGetAttackAreaDataListByPossessionPosition(enemiesAttackAreaList);
  for (const auto& floor : allies.damageFloors) floor->TryGetAttackAreas(allysAttackAreaList);
  for (const auto& floor : enemies.damageFloors) floor->TryGetAttackAreas(enemiesAttackAreaList);
}

// Walks backwards by index, so a visit that removes its own floor neither skips one nor runs past
// the end.
void FieldIndependentActionManager::ForEachDamageFloor(auto visit) {
  for (const auto* floors : {&allies.damageFloors, &enemies.damageFloors}) {
    for (std::size_t i = floors->size(); i > 0; --i) visit(*(*floors)[i - 1]);
  }
}

void FieldIndependentActionManager::ChangeGameSpeed(float speed) {
  ForEachDamageFloor([speed](FieldDamageFloor& floor) { floor.ChangeGameSpeed(speed); });
  playingEffects.ChangeGameSpeed(speed);
}

// Actions are not told. They are driven by OnUpdate, which FieldManager stops calling during a
// pause.
void FieldIndependentActionManager::Pause() {
  ForEachDamageFloor([](FieldDamageFloor& floor) { floor.Pause(); });
  playingEffects.Pause();
}

void FieldIndependentActionManager::Resume() {
  ForEachDamageFloor([](FieldDamageFloor& floor) { floor.Resume(); });
  playingEffects.Resume();
}

// Floors are stopped while they are still listed, and only then are the lists emptied. Preloaded
// effects stay, ready for further use.
void FieldIndependentActionManager::Reset() {
  ForEachDamageFloor([](FieldDamageFloor& floor) { floor.Stop(); });
  allies = enemies = {};
  playingEffects.Clear();
}

void FieldIndependentActionManager::Destroy() {
  Reset();
  // With nothing needed, every preloaded effect goes. Reset comes first, so that no effect is
  // still playing when its pool is trashed.
  TrashEffectsExcept({});
  GetNode().Destroy();
}

Routine FieldIndependentActionManager::Pool(std::vector<int> masterActionSequenceIdList) {
  return PoolActionObjects(ActionIdsOf(masterActionSequenceIdList));
}

Routine FieldIndependentActionManager::PoolActionObjects(std::vector<int> masterActionIds) {
  for (const int floorId : DamageFloorIdsOf(masterActionIds)) {
    co_await PoolDamageFloorEffects(floorId, DamageFloorEffectPoolCount);
  }
}

Routine FieldIndependentActionManager::PoolDamageFloorEffects(int masterDamageFloorId, int poolCount) {
  if (poolCount <= 0) co_return;
  std::vector<int> effectIds;
  AddDamageFloorEffectIdList(masterDamageFloorId, effectIds);
  for (const int effectId : effectIds) {
    // Noted before the wait, so that a cleanup during loading already knows of this effect. An
    // effect shared by two floors is noted twice, to match its two preloads.
    preloadedMasterEffectIds.push_back(effectId);
    co_await ResourcePreloader::Instance()->PreloadEffectAndSound(effectId);
    EffectPools::Instance()->PoolBattleEffect(effectId, poolCount);
  }
}

void FieldIndependentActionManager::GetNecessaryDamageFloorEffectIdList(
    const std::vector<int>& masterActionSequenceIdList, std::vector<int>& result) {
  for (const int floorId : DamageFloorIdsOf(ActionIdsOf(masterActionSequenceIdList)))
    AddDamageFloorEffectIdList(floorId, result);
}

void FieldIndependentActionManager::AddDamageFloorEffectIdList(int masterDamageFloorId, std::vector<int>& result) {
  const auto assets = FieldDamageFloor::TryGetDamageFloorAssetPaths(masterDamageFloorId);
  if (!assets) return;
  // An id of 0 or less means that there is no effect to load.
  if (assets->main.masterEffectId > 0) result.push_back(assets->main.masterEffectId);
  for (const auto& hit : assets->hits) {
    if (hit.masterEffectId > 0) result.push_back(hit.masterEffectId);
  }
}

// Works from the action sequences the characters have now, so new skills must be equipped before
// the call.
void FieldIndependentActionManager::TrashUnusedEffects(const FieldPartyManager& partyManager,
                                                       const LocalLogicFieldParty& party) {
  std::vector<int> needed;
  GetNecessaryDamageFloorEffectIdList(partyManager.PlayerCharacter()->GetMasterActionSequenceIdList(), needed);
  // The ally's character is touched only if the party has an ally.
  if (party.TryGetAlly())
    GetNecessaryDamageFloorEffectIdList(partyManager.AllyCharacter()->GetMasterActionSequenceIdList(), needed);
  TrashEffectsExcept(std::move(needed));
}

// Each needed id keeps one preload, which is why the list is taken by value and used up. With 5,
// 5, 7 preloaded and 5 needed, 7 is trashed, the second 5 is kept and uses up the need, and the
// first 5 is trashed, which leaves a single 5.
void FieldIndependentActionManager::TrashEffectsExcept(std::vector<int> neededMasterEffectIds) {
  // Going backwards keeps the indices still to visit valid after an erase. The signed size makes
  // an empty list start at -1 and end at once.
  for (auto i = std::ssize(preloadedMasterEffectIds) - 1; i >= 0; --i) {
    const int effectId = preloadedMasterEffectIds[i];
    if (const auto needed = std::ranges::find(neededMasterEffectIds, effectId); needed != neededMasterEffectIds.end()) {
      neededMasterEffectIds.erase(needed);
      continue;
    }
    preloadedMasterEffectIds.erase(preloadedMasterEffectIds.begin() + i);
    EffectPools::Instance()->Trash(effectId);
    ResourcePreloader::Instance()->UnloadPreloadedEffectAndSound(effectId);
  }
}

}  // namespace field
