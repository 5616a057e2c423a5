#pragma once

#include <optional>
#include <string>

#include "engine/core/per_boot.h"
#include "field/combat/actions/playing_effects.h"
#include "field/combat/battle/damage_formula.h"
#include "field/combat/battle/field_battle_score.h"
#include "field/combat/characters/field_character_hit_parameter.h"
#include "field/run/field_floor_parameter.h"
#include "field/run/worldui/field_character_ui_text_info.h"

namespace data {
struct MasterAction;
struct MasterHit;
}  // namespace data

namespace field {

class FieldAngel;
class FieldAttackAreaPlayer;
class FieldBattleDrops;
class FieldCamp;
class FieldDevil;
class FieldEnemyController;
class FieldGod;
class FieldManager;
class FieldSpawnEnemyPoint;
class IFieldActionHit;

/// The referee of a floor's battle: it counts the waves, resolves every hit, hands out the drops and keeps the score.
/// The run makes one, resets it between floors, and steps it after everything that attacks.
class FieldBattleManager final : public Component {
 public:
  /// Takes the enemy's unique object id and the share of its HP that is left.
  using EnemyHpChangedFunc = Action<int, float>;
  /// Takes the boss's name, its HP before the change, its maximum HP and the signed change.
  using BossDamagedFunc = Action<const std::string&, int, int, int>;

  /// Switches that the developer tools set.
  struct DebugSwitches {
    bool showAttackAreaDebug = false;
    bool isAllysSpearMode = false;
    bool isAllysShieldMode = false;
    bool isEnemiesSpearMode = false;
    bool isEnemiesShieldMode = false;
  };
  static inline PerBoot<DebugSwitches> debugSwitches;

  /// Seconds from the end of a battle until the drops fly to the hero.
  static constexpr float DelayAbsorbDuration = 1.5f;
  /// How far a hit effect moves toward the camera, so that no model hides it.
  static constexpr float ForwardOffset = 5.5f;

  /// The manager is ready once `initializer` has been stepped to its end.
  static Ref<FieldBattleManager> Create(Routine& initializer, Ref<FieldManager> fieldManager, Action<int> onWaveChanged,
                                        Action<FieldBattleScore&> onBattleCompleted, Action<> onBossBattlePreCompleted,
                                        Action<> onDropItemComplete);
  FieldBattleManager();
  ~FieldBattleManager() override;

  void RegisterEnemyHpChangedCallback(EnemyHpChangedFunc func) { onEnemyHpChangedCallback = std::move(func); }
  void RegisterDamagedBossCallback(BossDamagedFunc func) { onBossDamagedCallback = std::move(func); }

  /// Once per floor, when its level is loaded.
  void SetUp();
  /// On a floor without waves the battle ends inside the call.
  void StartBattle(int bossCount);
  void OnUpdate(float delta);
  void ChangeGameSpeed(float speed);
  void Pause();
  void Resume();
  void Save() {}
  void Reset();
  void Destroy();

  bool IsBattleCompleted() const { return isBattleCompleted; }
  /// For a spawn point whose enemies will not come.
  void UnregisterSpawnPointEnemy(const FieldSpawnEnemyPoint& spawnEnemyPoint);
  /// The bosses' defeat has been shown: the drops fly at once.
  void OnBossSubjugationEnd();
  void EndWaitBossSubjugation() { isBossSubjugationWaitCompleted = true; }
  bool ExistsDropItem() const;

  void OpenDoor();
  bool IsDoorOpened() const { return !fieldDoor || !fieldDoor->IsActiveSelf(); }
  void CompleteCampEvent();
  void CompleteDevilEvent();
  void CompleteAngelEvent();
  void CompleteGodEvent();

  // Hits (field_battle_hits.cpp).
  void HitAttack(FieldCharacterController& defender, const IFieldActionHit& attack);
  /// Applies a hit that is already resolved.
  void HitInternal(FieldCharacterController& defender, const FieldCharacterHitParameter& hitParam,
                   const std::optional<FieldCharacterUITextInfo>& uiParam);
  /// Deals the ticks that are due.
  void HitStatusConditions(FieldCharacterController& defender);
  void HitActionSelfHarm(FieldCharacterController& user, const MasterAction& action);
  void HitSelfHarm(FieldCharacterController& defender, int selfDamage, bool isDefenderEnemy);
  void ShowHitEffect(const FieldCharacterController& target, const MasterHit* hit);
  void KillAlly(FieldCharacterController& ally) { KillCharacter(ally); }
  /// A hit that the battle deals itself, such as self harm: plain, with a fresh id.
  static FieldCharacterHitParameter MakePlainHit(int amount);
  /// Lets an invincible defender ignore the hit and a lucky one avoid it; otherwise rolls for a critical and gives
  /// the damage. The hit must have its row.
  static std::optional<DamageBreakdown> RollDamage(FieldCharacterController& defender, const IFieldActionHit& attack,
                                                   float criticalDamageRatio);
  /// The hit's own shake, or a small one for a critical hit of the player's.
  static void ShakeCamera(const MasterHit& hit, bool isByPlayer, bool isCritical);

  /// Set when a party member's HP has changed. The run saves then, and clears it.
  bool hasDamagedAllyParty = false;

 private:
  /// For the hits that the battle deals itself.
  static constexpr float SameHitCoolDownTime = 1;

  Routine Init();
  void PlaceDoorEffect();
  void PlaceEventEffect();
  template <class Shrine>
  void CompleteEvent(const Ref<Shrine>& shrine);

  void UpdateDrops(float delta);
  void UpdateWave();
  void UpdateStatusConditionHit();
  void UpdateAttackHit();
  void HitWithAreas(const AttackAreaList& areas, const ControllerList& defenders);
  void UpdateSelfHarm();
  void UpdateEffects(float delta);

  void ReduceWaveCount(int enemyCount);
  void PreEndBossBattle();
  void PreEndBattle();
  void EndBattle();

  void AbsorbHp(FieldCharacterController& attacker, const FieldCharacterController& defender, int amount);
  /// Answers whether the tick has defeated the defender.
  bool HitStatusCondition(FieldCharacterController& defender, FieldCharacterStatusCondition condition,
                          float resistance);
  void ReportBossDamage(const FieldCharacterController& defender, int amount) const;
  /// Reports a loss of HP, and kills whom it has defeated.
  void AfterDamage(FieldCharacterController& defender, bool isEnemy);
  void KillEnemy(FieldEnemyController& enemy);
  void KillCharacter(FieldCharacterController& character);

  Ref<FieldManager> fieldManagerRef;
  Action<int> onWaveChangedCallback;
  Action<FieldBattleScore&> onBattleCompletedCallback;
  Action<> onBossBattlePreCompletedCallback;
  Action<> onDropItemCompleteCallback;
  EnemyHpChangedFunc onEnemyHpChangedCallback;
  BossDamagedFunc onBossDamagedCallback;

  float criticalDamageRatio = 1.25f;
  FieldFloorParameter::LimitRect fieldLimitPosRect;
  FieldBattleScore battleScore;
  std::unique_ptr<FieldBattleDrops> drops;
  float delayAbsorb = 0;

  /// The current wave's first: how many enemies of each are still to be defeated.
  std::vector<int> numberOfEnemiesPerWave;
  int currentWave = 0;
  int existsBossCount = 0;
  int killingBossCount = 0;
  bool isBattleCompleted = false;
  bool isBossBattlePreCompleted = false;
  bool isBossSubjugationWaitCompleted = false;
  bool isDropItemCompleteTrigger = false;

  Ref<Node> mainCamera;
  Ref<Node> fieldDoor;
  Ref<FieldCamp> fieldCamp;
  Ref<FieldGod> fieldGod;
  Ref<FieldAngel> fieldAngel;
  Ref<FieldDevil> fieldDevil;
  Ref<EffectObject> fieldDoorEffect;
  Ref<EffectObject> fieldEventCharaCompleteEffect;
  PlayingEffects playingDeadEffects;
  PlayingEffects playingHitEffects;

  Ref<FieldAttackAreaPlayer> attackAreaPlayer;
  // Refilled every frame.
  AttackAreaList allysAttackAreas;
  AttackAreaList enemiesAttackAreas;
  AttackShapeList allAttackSigns;
};

}  // namespace field
