#pragma once

#include <map>
#include <string>

#include "engine/core/pending.h"
#include "field/combat/combat_types.h"
#include "field/run/field_floor_parameter.h"

namespace data {
class LocalLogicFieldParty;
}

namespace field {

class CharacterControllerLookup;
class FieldBullet;
class FieldBulletController;
class FieldBulletPool;
class FieldPartyManager;
class IFieldActionHit;

/// Owns every bullet of a run: it pools their views, flies them, and reports what they strike.
class FieldBulletManager final : public Component {
 public:
  using ControllerVector = std::vector<std::unique_ptr<FieldBulletController>>;
  using HitFunc = Action<FieldCharacterController&, const IFieldActionHit&>;

  static constexpr int PoolCount = 8;

  /// The manager is ready once `initializer` has been stepped to its end.
  static Ref<FieldBulletManager> Create(Routine& initializer, Ref<Node> parent);
  FieldBulletManager();
  ~FieldBulletManager() override;

  void RegisterSpawnDamageFloorhandler(SpawnDamageFloorFunc func) { onSpawnDamageFloorFunc = std::move(func); }
  void SetUp() {}
  /// Preloads the bullets that these sequences fire, and fills their pools.
  Routine Pool(std::vector<int> masterActionSequenceIds);
  /// Drops the pools that neither the hero nor the ally needs.
  void TrashUnusedBullets(const FieldPartyManager& partyManager, const LocalLogicFieldParty& party);
  /// Names may repeat.
  static std::vector<std::string> GetNecessaryBulletAssetNames(const std::vector<int>& masterActionSequenceIds);

  void FireBullet(const FieldBulletControlParamter& param);
  void OnUpdate(float delta);
  /// Makes every bullet collide. One that stops at a character reports to `onHit`; one that pierces adds its area to
  /// its side's list instead.
  void AdjustPositionAndHit(const FieldFloorParameter::LimitRect& limits, AttackAreaList& allysAttackAreas,
                            AttackAreaList& enemiesAttackAreas, const CharacterControllerLookup& playerPartyLookup,
                            const CharacterControllerLookup& enemiesLookup, const HitFunc& onHit);

  void ChangeGameSpeed(float speed);
  void Pause();
  void Resume();
  /// Between floors: takes back what is flying, and keeps the pools.
  void Reset();
  void Destroy();

  const std::map<std::string, Ref<FieldBulletPool>>& BulletPool() const { return bulletPool; }
  /// A bullet stays in the list of the side that fired it, also once it has been reflected.
  const ControllerVector& AllysBulletControllers() const { return allysBulletControllers; }
  const ControllerVector& EnemiesBulletControllers() const { return enemiesBulletControllers; }

 private:
  Routine Init();
  /// Takes one reference to the template, however often it is asked.
  Pending<bool> Preload(const std::string& path);
  void Unload(const std::string& path);
  FieldBulletPool& PoolOf(const std::string& assetName);
  Ref<FieldBullet> CreateBullet(int masterActionRangedId, const std::string& assetName);
  void RetainBullet(FieldBullet& bullet);

  template <class Visit>
  void ForEachController(Visit visit);

  std::map<std::string, Ref<FieldBulletPool>> bulletPool;
  ControllerVector allysBulletControllers;
  ControllerVector enemiesBulletControllers;
  std::map<std::string, Pending<bool>> preloads;
  SpawnDamageFloorFunc onSpawnDamageFloorFunc;
  AttackAreaList allysBulletHandlingAreas;
  AttackAreaList enemiesBulletHandlingAreas;
};

}  // namespace field
