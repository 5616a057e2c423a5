#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/master/rows/id.h"
#include "engine/core/per_boot.h"
#include "field/combat/characters/field_character_controller.h"
#include "field/combat/characters/field_character_manager.h"
#include "field/run/rosters/character_controller_lookup.h"
#include "field/run/rosters/field_enemy_plan.h"

namespace data {
class LocalLogicFieldEnemy;
struct MasterGameParameter;
}  // namespace data

namespace field {

class FieldPartyManager;

/// The enemies of the current floor. It plans and preloads them all with the floor, so that spawning never waits.
class FieldEnemyManager final : public FieldCharacterManager {
 public:
  /// The boss's name, HP and maximum HP.
  using BossSpawnedFunc = Action<const std::string&, int, int>;

  static Ref<FieldEnemyManager> Create(Routine& initializer, FieldManager& fieldManager);
  /// Tests false outside a run.
  static Ref<FieldEnemyManager> Instance() { return *instance; }

  Routine Init(Ref<FieldManager> fieldManager);
  void RegisterBossSpawnedCallback(BossSpawnedFunc callback) { onBossSpawnedCallback = std::move(callback); }
  Routine SetUp();
  void OnUpdate(float delta, const FieldPartyManager& partyManager);
  void Pause();
  void Resume();
  void ChangeGameSpeed(float speed);
  void Reset();
  void Destroy();

  /// Spawns the point's enemies. Those that have no monster row leave the wave's count instead.
  void RegisterEnemies(Ref<FieldSpawnEnemyPoint> spawnEnemyPoint);
  /// Does nothing for an enemy that this floor has not preloaded.
  void SpawnEnemy(int uniqueId, const std::shared_ptr<LocalLogicFieldEnemy>& data, bool isBoss, bool isChara);

  // The bodies stay listed until the floor ends, the controllers until their body has vanished.
  const CharacterList& Enemies() const { return enemies; }
  const CharacterList& Bosses() const { return bosses; }
  const ControllerList& EnemyControllers() const { return enemyControllers; }
  const ControllerList& BossControllers() const { return bossControllers; }
  const ControllerList& DisappearedEnemyControllers() const { return disappearedEnemyControllers; }
  const CharacterControllerLookup& EnemyCharacterToControllerLookupTable() const { return lookup; }
  const std::map<int, Ref<FieldCharacterController>>& UniqueEnemyIdToControllerLookup() const { return byUniqueId; }

  // These tell of the floor's plan, not of who is alive.
  bool ExistsEnemy() const { return !plan.IsEmpty(); }
  int ExistsBossCount() const { return plan.BossCount(); }
  int ExistsCharaBossCount() const { return plan.CharaBossCount(); }
  bool ExistsCharaBoss() const { return ExistsCharaBossCount() > 0; }

  void GetAttackAreaDataList(AttackAreaList& areaList) const;
  void GetAttackSignShapeDataList(AttackShapeList& areaList) const;
  void DoActionSelfHarm(const FieldCharacterController::SelfHarmFunc& func);
  void FireBullet(const FieldBulletControlParamter& param);
  void TrashUnusedEnemiesActionEffects() { UnloadPreloadedCharacterActionEffect(preloadedActionMasterEffectIds); }

 private:
  Routine PreloadEnemy(data::Id<data::MasterEnemy> masterEnemyId);
  int DropTableId() const;
  Ref<FieldCharacter> CreateBody(int uniqueId, const std::shared_ptr<LocalLogicFieldEnemy>& data);
  void PlaySpawnEffect(const FieldCharacter& body);
  void UpdateEffect(float delta);
  void ReleaseFloor();

  static inline PerBoot<Ref<FieldEnemyManager>> instance;

  std::shared_ptr<const MasterGameParameter> masterGameParameter;
  FieldEnemyPlan plan;
  BossSpawnedFunc onBossSpawnedCallback;

  std::vector<std::unique_ptr<FieldCharacterController>> ownedControllers;
  CharacterList enemies, bosses;
  ControllerList enemyControllers, bossControllers, disappearedEnemyControllers;
  CharacterControllerLookup lookup;
  std::map<int, Ref<FieldCharacterController>> byUniqueId;
  std::vector<Ref<EffectObject>> playingSpawnEffects;

  std::map<int, std::string> masterEnemyIdToEnemyResourcePath;
  int pendingBodyPreloads = 0;
  std::vector<int> preloadedActionMasterEffectIds;
};

}  // namespace field
