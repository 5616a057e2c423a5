/*
 * Loads, spawns, steps and releases the enemies of a floor. SetUp makes the plan of what spawns at
 * which point and preloads each kind; RegisterEnemies turns one point's part of the plan into
 * enemy data, and SpawnEnemy gives each a body and a controller. The map of body paths ties these
 * together: a kind that is not in it does not spawn, and ReleaseFloor unloads what it lists. SetUp
 * has to finish before enemies are registered, and Reset clears the floor before the next SetUp.
 */
#include "field/run/rosters/field_enemy_manager.h"

#include "data/master/master_loader.h"
#include "data/master/rows/game_parameter.h"
#include "data/rules/characters/local_logic_field_enemy.h"
#include "data/rules/run/local_logic_field.h"
#include "engine/core/log.h"
#include "engine/core/pending.h"
#include "engine/core/trace.h"
#include "field/combat/battle/field_battle_manager.h"
#include "field/combat/bullets/field_bullet_control_paramter.h"
#include "field/combat/bullets/field_bullet_manager.h"
#include "field/combat/characters/field_enemy_controller.h"
#include "field/run/bodies/field_enemy.h"
#include "field/run/bodies/models/character_model.h"
#include "field/run/events/field_spawn_enemy_point.h"
#include "field/run/field_floor_parameter.h"
#include "field/run/field_manager.h"
#include "field/run/independent/field_independent_action_manager.h"
#include "field/run/manager_node.h"
#include "field/run/rosters/field_party_manager.h"
#include "frame/effects/effect_pools.h"
#include "frame/resources/resource_preloader.h"

namespace field {
namespace {

constexpr int ActionEffectPoolCount = 6;
constexpr float StoppingDistance = 1.5f;
/// Keeps the spawn effect clear of the ground.
constexpr float SpawnEffectLift = 0.05f;

std::string AgentPath() { return FieldCharacter::GetNavAgentAssetPath(FieldCharacterType::Enemy); }

// Ids of zero or less are dropped. Loading and unloading both take their list from here, so that
// they match.
std::vector<int> WarpEffectIdsOf(const MasterMonster& monster) {
  std::vector ids{monster.masterEffectIdOfBeginningWarp, monster.masterEffectIdOfEndingWarp};
  std::erase_if(ids, [](int id) { return id <= 0; });
  return ids;
}

RowPtr<MasterMonster> FindMonsterOf(Id<MasterEnemy> masterEnemyId) {
  const auto enemy = MasterLoader::FindEnemy(masterEnemyId);
  return enemy ? MasterLoader::FindMonster(enemy->masterMonsterId) : nullptr;
}

/// A spawn point whose enemy has no rows stays empty; the log says why.
void LogMissingMonster(Id<MasterEnemy> masterEnemyId) {
  const auto enemy = MasterLoader::FindEnemy(masterEnemyId);
  const std::string missing =
      enemy ? fmt::format("its Monster {} is missing", enemy->masterMonsterId.Value()) : "it is missing";
  Log::Error(fmt::format("Enemy {}: {}, so its spawn points stay empty", masterEnemyId.Value(), missing));
}

}  // namespace

Ref<FieldEnemyManager> FieldEnemyManager::Create(Routine& initializer, FieldManager& fieldManager) {
  *instance = CreateManagerNode<FieldEnemyManager>("FieldEnemyManager", fieldManager.GetNode());
  initializer = Instance()->Init(fieldManager);
  return Instance();
}

Routine FieldEnemyManager::Init(Ref<FieldManager> fieldManager) {
  masterGameParameter = MasterLoader::LoadGameParameter();
  fieldManagerRef = fieldManager;
  const Pending<bool> preloaded;
  // One agent prefab serves every kind of enemy. It stays loaded between floors, and Destroy
  // unloads it.
  ResourcePreloader::Instance()->Preload<Node>(AgentPath(), preloaded, ResourceManagedLevel::InBattle);
  co_await preloaded;
}

Routine FieldEnemyManager::SetUp() {
  // Comes before the check, so that a floor whose battle is over does not keep the last floor's
  // plan.
  plan = {};
  const auto run = fieldManagerRef->CurrentLogicFieldData();
  if (run->LocalLogicFieldInfoData()->IsBattleEventCompleted()) co_return;

  const auto points = FieldSpawnEnemyPoint::FindAllSpawnEnemyPoint();
  const auto& floor = *fieldManagerRef->FloorParameter();
  using Seed = std::numeric_limits<int>;
  plan = FieldEnemyPlan(points, floor.PartyLevelExp(), floor.MasterDropItemCount(),
                        [&run] { return run->GetRandomOfEnemy(Seed::min(), Seed::max()); });
  for (const auto& point : points) co_await PreloadEnemy(point->EnemyId());
  // PreloadEnemy starts the body loads without waiting for them. Spawning before the last has
  // reported back could find no model to instantiate.
  co_await Until([this] { return pendingBodyPreloads <= 0; });
}

Routine FieldEnemyManager::PreloadEnemy(Id<MasterEnemy> masterEnemyId) {
  const auto monster = FindMonsterOf(masterEnemyId);
  // Such a kind does not get into the map, which is what later keeps its spawn points empty.
  if (!monster) co_return LogMissingMonster(masterEnemyId);
  const auto& sequenceIds = monster->masterActionSequenceIds;
  const std::string bodyPath = CharacterModel::GetMonsterAssetPath(monster->assetName);

  // True only for the first spawn point with this enemy, so three points that share a kind load
  // its body and effects once.
  if (masterEnemyIdToEnemyResourcePath.try_emplace(masterEnemyId.Value(), bodyPath).second) {
    const auto preloader = ResourcePreloader::Instance();
    ++pendingBodyPreloads;
    // The callback counts down whatever the result, so a load that reports failure does not keep
    // SetUp waiting.
    preloader->Preload<Node>(bodyPath, Bind([this](bool) { --pendingBodyPreloads; }), ResourceManagedLevel::InBattle);
    for (const int effectId : WarpEffectIdsOf(*monster)) co_await preloader->PreloadEffectAndSound(effectId);
    co_await PreloadAndPoolCharacterActionEffects(sequenceIds, ActionEffectPoolCount, preloadedActionMasterEffectIds);
    co_await fieldManagerRef->IndependentActionManager()->Pool(sequenceIds);
  }
  // Runs for every spawn point whose enemy has its rows: three points with one kind ask for its
  // bullets three times.
  co_await fieldManagerRef->BulletManager()->Pool(sequenceIds);
}

void FieldEnemyManager::RegisterEnemies(Ref<FieldSpawnEnemyPoint> spawnEnemyPoint) {
  const FieldSpawnEnemyPoint& point = *spawnEnemyPoint;
  if (!masterEnemyIdToEnemyResourcePath.contains(point.EnemyId().Value())) {
    return fieldManagerRef->BattleManager()->UnregisterSpawnPointEnemy(point);
  }

  const auto dropTableId = DropTableId();
  for (const auto& planned : plan.EnemiesOf(spawnEnemyPoint)) {
    const auto enemy = std::make_shared<LocalLogicFieldEnemy>(std::make_shared<LocalFieldEnemy>(), planned.seed, 1);
    enemy->SetPosition(planned.place->Position());
    enemy->SetSpawnPosition(planned.place->Position());
    enemy->SetRotation(planned.place->Rotation());
    enemy->SetSpawnRotation(planned.place->Rotation());
    enemy->SetEnemyId(point.EnemyId().Value());
    enemy->SetLevel(fieldManagerRef->FloorParameter()->CalculateEnemyLevel(point.Level()));
    enemy->InitDrop(dropTableId, planned.carriesDrops);
    SpawnEnemy(planned.uniqueId, enemy, point.IsBoss(), point.IsChara());
  }
}

int FieldEnemyManager::DropTableId() const {
  const auto& tableIds = fieldManagerRef->FloorParameter()->MasterDropItemTableIds();
  // Leaves early because clamp must not get an upper bound of -1 below its lower bound of 0.
  if (tableIds.empty()) return 0;
  const int loopCount = fieldManagerRef->LocalLogicFieldInfoData()->StageLoopCount();
  // Each loop of the stage moves on one table, and the last serves the loops after it: with three
  // tables, loop 1 takes the second and loop 5 the third.
  return tableIds[std::clamp(loopCount, 0, static_cast<int>(tableIds.size()) - 1)];
}

void FieldEnemyManager::SpawnEnemy(int uniqueId, const std::shared_ptr<LocalLogicFieldEnemy>& data, bool isBoss,
                                   bool isChara) {
  // Guards CreateBody, whose at() throws for a kind that is not in the map.
  if (!masterEnemyIdToEnemyResourcePath.contains(data->MasterEnemyId())) return;
  // Taken after the check, so a skipped enemy uses up no share. Without a share the data keeps the
  // experience it has.
  if (const auto share = plan.TakeExpShare(isBoss)) data->SetDropExp(*share);
  const auto body = CreateBody(uniqueId, data);
  const Vector3 at = data->Position();
  Trace::Write("spawn", "{} enemy {} level {}{} at {:.3f} {:.3f}", uniqueId, data->MasterEnemyId(),
               data->CharacterLevel(), isBoss ? " boss" : "", at.x, at.z);

  // ownedControllers owns the controller, and the lists below only refer to it. Its unique
  // pointers let it grow without moving the controllers.
  const Ref<FieldCharacterController> controller = *ownedControllers.emplace_back(
      std::make_unique<FieldEnemyController>(fieldManagerRef->FloorParameter(), isBoss, isChara));
  InitController(*controller, body, Bind(&FieldEnemyManager::FireBullet));
  controller->SetUp();

  enemies.push_back(body);
  enemyControllers.push_back(controller);
  if (isBoss) {
    onBossSpawnedCallback(data->GetEnemyName(), data->GetHp(), data->GetMaxHp());
    bosses.push_back(body);
    bossControllers.push_back(controller);
  }
  lookup.Add(body, controller);
  byUniqueId[uniqueId] = controller;
  PlaySpawnEffect(*body);
}

Ref<FieldCharacter> FieldEnemyManager::CreateBody(int uniqueId, const std::shared_ptr<LocalLogicFieldEnemy>& data) {
  const auto preloader = ResourcePreloader::Instance();
  const auto agent = preloader->Instantiate(AgentPath(), GetNode());
  agent->SetTag("Enemy");
  const auto body = agent->AddComponent<FieldEnemy>();
  body->InitSync({.uniqueObjectId = uniqueId,
                  .charaData = data,
                  .agentSceneObject = agent,
                  .bodySceneObject = preloader->Instantiate(masterEnemyIdToEnemyResourcePath.at(data->MasterEnemyId())),
                  .navAgentStoppingDistance = StoppingDistance});
  body->InitWarpEffects(GetNode());
  body->SetUp();
  return body;
}

void FieldEnemyManager::PlaySpawnEffect(const FieldCharacter& body) {
  const auto effect = body.PlayAttachedEffect(EffectId::Spawn);
  if (!effect) return;
  effect->GetNode().SetPosition(effect->GetNode().Position() + Vector3::Up * SpawnEffectLift);
  playingSpawnEffects.push_back(effect);
}

void FieldEnemyManager::OnUpdate(float delta, const FieldPartyManager& partyManager) {
  // From the back, because erasing a beaten enemy then shifts only those that have had their step.
  for (auto index = std::ssize(enemyControllers) - 1; index >= 0; --index) {
    const auto controller = enemyControllers[index];
    controller->OnUpdate(delta, partyManager.PartyCharacters());
    if (!controller->IsAnnihilation()) continue;
    // A beaten enemy is no longer stepped, but its body and its lookup entries are left in place
    // here. The controller is kept on this list so that ReleaseFloor can destroy it.
    disappearedEnemyControllers.push_back(controller);
    std::erase(bossControllers, controller);
    enemyControllers.erase(enemyControllers.begin() + index);
  }
  UpdateEffect(delta);
}

void FieldEnemyManager::UpdateEffect(float delta) {
  std::erase_if(playingSpawnEffects, [delta](const Ref<EffectObject>& effect) {
    const bool hasEnded = effect->OnUpdate(delta);
    // erase_if asks once per entry, so an ended effect goes back to the pools exactly once.
    if (hasEnded) EffectPools::Instance()->Retain(effect);
    return hasEnded;
  });
}

void FieldEnemyManager::GetAttackAreaDataList(AttackAreaList& areaList) const {
  GetAttackAreaDataListInternal(enemyControllers, areaList);
}

void FieldEnemyManager::GetAttackSignShapeDataList(AttackShapeList& areaList) const {
  GetAttackSignShapeDataListInternal(enemyControllers, areaList);
}

void FieldEnemyManager::DoActionSelfHarm(const FieldCharacterController::SelfHarmFunc& func) {
  for (auto index = std::ssize(enemyControllers) - 1; index >= 0; --index)
    enemyControllers[index]->DoActionSelfHarm(func);
}

void FieldEnemyManager::FireBullet(const FieldBulletControlParamter& param) {
  // Works on a copy, since the caller's parameter is const. The party is asked at each shot, so a
  // change in it counts for enemies that have already spawned.
  FieldBulletControlParamter shot = param;
  if (fieldManagerRef->LocalLogicFieldPartyData()->IsFieldWhereEnemysBulletSlowDown()) {
    shot.ApplyFireSpeedRatio(masterGameParameter->SlowDownRatioOfEnemysBullet());
  }
  fieldManagerRef->BulletManager()->FireBullet(shot);
}

void FieldEnemyManager::Pause() {
  for (const auto& controller : enemyControllers) controller->Pause();
  for (const auto& effect : playingSpawnEffects) effect->Pause();
}

void FieldEnemyManager::Resume() {
  for (const auto& controller : enemyControllers) controller->Resume();
  for (const auto& effect : playingSpawnEffects) effect->Resume();
}

void FieldEnemyManager::ChangeGameSpeed(float speed) {
  for (const auto& controller : enemyControllers) controller->ChangeGameSpeed(speed);
  for (const auto& effect : playingSpawnEffects) effect->ChangeGameSpeed(speed);
}

void FieldEnemyManager::Reset() {
  for (auto& effect : std::exchange(playingSpawnEffects, {})) FieldCharacter::ReturnEffect(effect);
  for (const auto& controller : enemyControllers) controller->Reset();
  ReleaseFloor();
}

void FieldEnemyManager::Destroy() {
  for (const auto& effect : std::exchange(playingSpawnEffects, {})) effect->Destroy();
  // Comes before the unload and the end of this node: the bodies were made from the agent prefab
  // and hang below the node.
  ReleaseFloor();
  ResourcePreloader::Instance()->Unload(AgentPath());
  *instance = nullptr;
  GetNode().Destroy();
}

// Leaves the manager ready for another SetUp. Controllers go before bodies, and bodies before the
// assets that they were made from.
void FieldEnemyManager::ReleaseFloor() {
  TrashUnusedEnemiesActionEffects();
  lookup.Clear();
  byUniqueId.clear();
  for (const auto& controller : std::exchange(disappearedEnemyControllers, {})) controller->Destroy();
  bossControllers.clear();
  for (const auto& controller : std::exchange(enemyControllers, {})) controller->Destroy();
  // Only after the two loops that call Destroy through plain references, which would lead nowhere
  // once the controllers are gone.
  ownedControllers.clear();
  bosses.clear();
  for (const auto& body : std::exchange(enemies, {})) {
    if (body) body->Destroy();
  }

  const auto preloader = ResourcePreloader::Instance();
  // Emptying the map lets the next floor load again: an entry left behind would make PreloadEnemy
  // skip a body that is no longer loaded.
  for (const auto& [enemyId, bodyPath] : std::exchange(masterEnemyIdToEnemyResourcePath, {})) {
    // PreloadEnemy lists a kind only after finding its monster, so the row is there.
    for (const int effectId : WarpEffectIdsOf(*FindMonsterOf(Id<MasterEnemy>(enemyId))))
      preloader->UnloadPreloadedEffectAndSound(effectId);
    preloader->Unload(bodyPath);
  }
}

}  // namespace field
