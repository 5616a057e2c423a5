#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "field/combat/characters/field_character.h"
#include "field/combat/characters/field_character_hit_parameter.h"
#include "field/combat/characters/field_character_status_condition_info.h"
#include "field/run/worldui/field_character_ui_text_info.h"

namespace data {
struct MasterAction;
struct MasterActionSequence;
}  // namespace data

namespace field {

class FieldCharacterActionDirector;
class FieldCharacterUIController;
class FieldElementBallController;
class FieldFloorParameter;
class FieldObjectUIContainer;
class IFieldLandmarkController;

/// The mind of one character: its state, its attacks, and what hits do to it. A roster owns it, binds it to a body
/// with `Init`, and calls `SetUp` and `Reset` around each floor.
class FieldCharacterController : public Tracked {
 public:
  enum class State { Idle, Move, LookAt, PreAttack, Attack, PostAttack, Dead, Annihilation, Appeal };

  using OptionalText = std::optional<FieldCharacterUITextInfo>;
  using SelfHarmFunc = Action<FieldCharacterController&, const MasterAction&>;

  static constexpr float KnockbackTime = 0.1f;

  explicit FieldCharacterController(std::shared_ptr<const FieldFloorParameter> floorParameter);
  ~FieldCharacterController() override;

  void Init(Ref<FieldCharacter> character, Ref<IFieldLandmarkController> landmarks,
            Ref<FieldObjectUIContainer> uiContainer, FireBulletFunc onFireBullet, SpawnDamageFloorFunc spawnDamageFloor,
            RegisterIndependentActionFunc registerIndependentAction);
  virtual void SetUp();
  /// `postTargets` are the characters of the other side.
  void OnUpdate(float delta, const CharacterList& postTargets);
  /// Dies when the HP has run out.
  void UpdateDeadState(float delta);
  /// Takes over what the party's skills have changed.
  virtual void UpdatePartyInfo();
  void Save();
  void Pause();
  void Resume();
  void ChangeGameSpeed(float speed);
  virtual void Reset();
  virtual void Destroy();

  // The body. Without one the queries answer zero.
  Ref<FieldCharacter> GetControlCharacter() const { return controlCharacter; }
  /// Stays valid after `Destroy`, for bullets and damage floors that outlive their owner.
  const std::shared_ptr<IFieldCharacterData>& ControlCharacterData() const { return characterData; }
  int GetUniqueObjectId() const;
  float GetRemainingHpRatio() const;
  Vector3 GetControlCharacterPosition() const;
  Vector3 GetControlCharacterCenterPosition() const;
  Vector3 GetControlCharacterDirection() const;
  Quaternion GetControlCharacterRotation() const;
  Vector3 GetControlCharacterSpawnPosition() const;
  Quaternion GetControlCharacterSpawnRotation() const;
  float GetControlCharacterAgentRadius() const;
  float GetControlCharacterHitRadius() const;
  void RegisterTriggerCallbacks(TriggerFunc enter, TriggerFunc exit);
  void ResetCollisionCounter();
  void DetectCollisionsAlreadyInRange();

  // Where it stands in the fight.
  const FieldFloorParameter& FloorParameter() const { return *floorParameter; }
  Ref<IFieldLandmarkController> LandmarkController() const { return landmarkController; }
  State GetState() const { return state; }
  virtual FieldPartyCategory GetPartyCategory() const = 0;
  bool IsEnemy() const { return GetPartyCategory() == FieldPartyCategory::Enemy; }
  virtual bool IsPlayer() const { return false; }
  bool IsDeadState() const { return state == State::Dead || state == State::Annihilation; }
  bool IsAnnihilation() const { return state == State::Annihilation; }
  bool IsUnableToBattle() const;
  bool IsInvincible() const { return invincibleRemainingTime > 0 || barrierRemainingTime > 0; }
  bool IsFreeze() const { return freezeRemainTime > 0; }
  void InBattle() { isInBattle = true; }
  void OutBattle() { isInBattle = false; }
  void EnableControl() { isControlable = true; }
  void DisableControl() { isControlable = false; }

  // Moving.
  void CancelMove();
  /// Cancels both the attack and the move.
  void Sleep();
  void Rotate(const Quaternion& rotation, float duration, Action<> onFinished = nullptr);
  /// Pushes the character about `power` units.
  void Knockback(Vector3 direction, float power);
  float GetMovementSpeed() const;
  void UpdateMovementSpeed();
  Vector3 PatrolGoal() const { return patrolGoal; }
  void SetPatrolGoal(Vector3 goal) { patrolGoal = goal; }

  // Attacking.
  Ref<FieldCharacter> TargetCharacter() const { return target; }
  void SetLockOnTargetCharacter(Ref<FieldCharacter> character) { target = character; }
  /// Searches anew when the target is missing or dead.
  void ResearchTarget(const CharacterList& postTargets);
  Vector3 GetAttackPosition() const;
  /// The callback runs once, when the sequence ends or is cancelled; at once for a character without sequences.
  void AttackExe(int actionSequenceIndex, int actionIndex, Action<> onAttackCompleted);
  void PlayActionSequence(int actionSequenceIndex, int actionIndex, Action<> onAttackCompleted);
  void CancelAttack();
  bool IsDamageAssessmentByAction() const { return currentActionSequence && state == State::Attack; }
  const std::vector<std::shared_ptr<const MasterActionSequence>>& ActionSequenceList() const {
    return actionSequenceList;
  }
  int GetActionSequenceListCount() const { return static_cast<int>(actionSequenceList.size()); }
  /// -1 for an index outside the list.
  int GetActionListCount(int sequenceIndex) const;
  void ChangeActionSequenceLimitCount(int count);
  void UpdateAttackSpeedRatio();
  void TryGetMeleeAttackAreaDataList(AttackAreaList& areas);
  void TryGetElementBallAttackAreaDataList(AttackAreaList& areas);
  void TryGetAttackSignShapeList(AttackShapeList& shapes);
  void DoActionSelfHarm(const SelfHarmFunc& func);

  // Being hit and healed.
  bool IsAlreadyHit(int hitId) const;
  void Hit(const FieldCharacterHitParameter& param, const OptionalText& uiParam);
  void Invalid(int uniqueHitId, float hitCooldown, const FieldCharacterUITextInfo& uiParam);
  void Avoid(int uniqueHitId, float hitCooldown, const FieldCharacterUITextInfo& uiParam);
  /// Does nothing for the dead.
  void Heal(int amount, const OptionalText& uiParam);
  void ShowHealUI(const OptionalText& uiParam);
  virtual void Die();
  void RegisterDiedCallback(Action<> action) { onDiedModelCallback.Add(std::move(action)); }
  void RegisterDeathInvinsibleModelCallback(Action<> action) { onInvisibleModelCallback.Add(std::move(action)); }

  // Status conditions (field_character_conditions.cpp). Each function takes one flag.
  void ApplyConditions(const FieldCharacterHitParameter& param);
  /// A condition that is active or cooling down is neither refreshed nor stacked.
  void ApplyCondition(FieldCharacterStatusCondition flag, int masterEffectId, float damageAmount = 0,
                      float damageSpan = 0);
  void RemoveCondition(FieldCharacterStatusCondition flag);
  void ClearAllStatusCondition();
  bool HasStatusCondition() const { return !statusConditionInfo.empty(); }
  /// Null unless active. Not to be kept.
  const FieldCharacterStatusConditionInfo* TryGetAffectStatusConditionInfo(FieldCharacterStatusCondition flag) const;
  void HitByStatusCondition(int amount, FieldCharacterStatusCondition flag, const OptionalText& uiParam);
  void Stun();

 protected:
  static constexpr float LookAtTargetSeconds = 0.1f;

  virtual void InitInternal(Ref<FieldObjectUIContainer> uiContainer) = 0;
  /// For a character that begins a floor dead.
  virtual void AlreadyDeadProcess();
  virtual void OnCurrentActionStart(const MasterAction&) {}
  /// Decides and moves, and steps the body.
  virtual void OnUpdateState(float delta, const CharacterList& postTargets) = 0;
  virtual void SearchTarget(const CharacterList& units) = 0;
  /// After a hit that the character survived.
  virtual void Damage() {}

  /// Only takes the body and the callbacks, then `InitInternal`: no landmarks, and the barrier keeps its first timings.
  void InitBodyOnly(Ref<FieldCharacter> character, Ref<FieldObjectUIContainer> uiContainer, FireBulletFunc onFireBullet,
                    SpawnDamageFloorFunc spawnDamageFloor, RegisterIndependentActionFunc registerIndependentAction);
  /// Takes a UI controller that was just added to the body's node, and points it at the body.
  void InitUIController(Ref<FieldCharacterUIController> controller, Ref<FieldObjectUIContainer> uiContainer);
  void CreateHpGauge();
  /// For the party's characters, whose skills can give them some.
  void CreateElementBalls();
  /// Turns toward the target, if there is one.
  void LookAtTarget(float duration = LookAtTargetSeconds);
  /// Clears all conditions and grants the short invincibility of the revived.
  void RecoverFromDefeat();

  static bool IsLiving(const Ref<FieldCharacter>& unit) { return unit && !unit->IsDead(); }
  /// Whether that character is of the other side.
  bool IsTargetCharacterType(const FieldCharacter& character) const;
  float DistanceTo(const FieldCharacter& character) const;

  /// The living opponent with the lowest score; among equals the later one.
  template <class Score>
  Ref<FieldCharacter> SearchLowest(const CharacterList& units, Score score) const {
    Ref<FieldCharacter> found;
    std::invoke_result_t<Score, const FieldCharacter&> lowest{};
    for (const auto& unit : units) {
      if (!IsLiving(unit) || !IsTargetCharacterType(*unit)) continue;
      const auto value = score(*unit);
      if (found && value > lowest) continue;
      found = unit;
      lowest = value;
    }
    return found;
  }

  Ref<FieldCharacter> controlCharacter;
  Ref<FieldCharacter> target;
  Ref<FieldCharacterUIController> characterUIController;
  State state = State::Idle;
  bool isControlable = false;
  bool isInBattle = true;
  float knockbackDuration = 0;
  /// While above 0 the character may not act: a stun, or the rest after an action.
  float freezeRemainTime = 0;

  /// A line of the play's trace about this character.
  void TraceHit(std::string_view event, std::string_view kind, int amount) const;

 private:
  struct HitCooldown {
    int uniqueHitId;
    float remainTime;
  };

  void UpdateInvincibility(float delta);
  float DrawNextBarrierWait() const;
  void TakeBody(Ref<FieldCharacter> character, FireBulletFunc onFireBullet, SpawnDamageFloorFunc spawnDamageFloor,
                RegisterIndependentActionFunc registerIndependentAction);
  void UpdateStatusConditions(float delta);
  void UpdateKnockback(float delta);
  /// Keeps the body inside the floor's rectangle; reaching its edge ends a knockback.
  void MoveOffset(Vector3 step);
  void UpdateHitCooldowns(float delta);
  void UpdateAttackState(float delta, const CharacterList& postTargets);
  void FollowAction(float delta);
  void OnCurrentActionSequenceFinished();
  void OnDeathMotionCompleted();
  void DropActionDirector();
  void ShowScrollText(const OptionalText& uiParam);
  void RefreshHpGauge();

  std::shared_ptr<const FieldFloorParameter> floorParameter;
  std::shared_ptr<IFieldCharacterData> characterData;
  Ref<IFieldLandmarkController> landmarkController;
  Ref<FieldElementBallController> elementBallController;
  Vector3 patrolGoal;

  std::map<FieldCharacterStatusCondition, FieldCharacterStatusConditionInfo> statusConditionInfo;
  std::map<FieldCharacterStatusCondition, float> conditionCooldownTime;
  std::vector<HitCooldown> hitCooldowns;
  Vector3 knockbackDirection;
  /// Units per second.
  float knockbackPower = 0;

  float invincibleRemainingTime = 0;
  float barrierRemainingTime = 0;
  float nextBarrierWaitTime = 0;
  float skillBarrierDuration = 2;
  float skillBarrierSpan = 30;
  float skillBarrierReduceSpan = 5;

  std::vector<std::shared_ptr<const MasterActionSequence>> actionSequenceList;
  std::shared_ptr<const MasterActionSequence> currentActionSequence;
  std::unique_ptr<FieldCharacterActionDirector> actionDirector;
  Vector3 attackTargetPosition;
  Action<> attackCycleCompletedCalback;

  FireBulletFunc onFireBulletCallback;
  SpawnDamageFloorFunc spawnDamageFloorFunc;
  RegisterIndependentActionFunc registerIndependentActionFunc;
  Event<> onDiedModelCallback;
  Event<> onInvisibleModelCallback;
};

}  // namespace field
