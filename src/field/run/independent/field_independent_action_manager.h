#pragma once

#include "field/combat/actions/playing_effects.h"
#include "field/combat/combat_types.h"

namespace data {
class LocalLogicFieldParty;
}

namespace field {

class FieldDamageFloor;
class FieldFloorParameter;
class FieldPartyManager;

/// Runs the attacks that go on without their owner: damage floors and independent melee parts. A run has one, and
/// steps it after the bullets and before the battle.
class FieldIndependentActionManager final : public Component {
 public:
  /// `initializer` receives the routine to step before using it.
  static Ref<FieldIndependentActionManager> Create(Routine& initializer, Ref<Node> parent,
                                                   std::shared_ptr<const FieldFloorParameter> floorParameter);

  void RegisterIndependentAction(std::shared_ptr<FieldMeleeAction> action, bool isEnemiesAction);
  void RegisterActionEffect(const Ref<EffectObject>& effect) { playingEffects.Add(effect); }
  void SpawnDamageFloor(const FieldDamageFloorParamter& param);

  void OnUpdate(float delta);
  void GetAttackAreaDataList(AttackAreaList& allysAttackAreaList, AttackAreaList& enemiesAttackAreaList);
  void ChangeGameSpeed(float speed);
  void Pause();
  void Resume();
  /// Between floors. What has been pooled stays.
  void Reset();
  void Destroy();

  // Preloading and pooling the effects of the damage floors that these can spawn.
  Routine Pool(std::vector<int> masterActionSequenceIdList);
  Routine PoolActionObjects(std::vector<int> masterActionIds);
  Routine PoolDamageFloorEffects(int masterDamageFloorId, int poolCount);
  /// Drops the pooled effects that neither the hero nor the ally needs.
  void TrashUnusedEffects(const FieldPartyManager& partyManager, const LocalLogicFieldParty& party);
  /// Keeps each effect as often as it is listed.
  void TrashEffectsExcept(std::vector<int> neededMasterEffectIds);
  static void GetNecessaryDamageFloorEffectIdList(const std::vector<int>& masterActionSequenceIdList,
                                                  std::vector<int>& result);
  static void AddDamageFloorEffectIdList(int masterDamageFloorId, std::vector<int>& result);

 private:
  /// What the party, or the enemies, have left on the floor.
  struct Side {
    std::vector<std::shared_ptr<FieldMeleeAction>> actions;
    std::vector<Ref<FieldDamageFloor>> damageFloors;
  };

  Routine Init(std::shared_ptr<const FieldFloorParameter> inFloorParameter);
  /// The allies' and then the enemies', each from the last to the first. `visit` may end the floor that it is given.
  void ForEachDamageFloor(auto visit);

  Side allies, enemies;
  PlayingEffects playingEffects;
  /// One entry for each preload.
  std::vector<int> preloadedMasterEffectIds;
  std::shared_ptr<const FieldFloorParameter> floorParameter;
};

}  // namespace field
