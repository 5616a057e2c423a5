#pragma once

#include <functional>
#include <optional>

#include "data/master/rows/actions.h"
#include "field/combat/actions/field_action_sign.h"
#include "field/combat/actions/field_melee_action.h"
#include "field/combat/actions/field_move_action.h"
#include "field/combat/actions/field_ranged_action.h"
#include "field/combat/actions/playing_effects.h"

namespace data {
class IFieldCharacterData;
}

namespace field {

/// Plays a character's attacks: one sequence at a time, action by action, each made of a movement, strikes, volleys
/// and warnings. Its controller makes one for each floor.
class FieldCharacterActionDirector {
 public:
  FieldCharacterActionDirector(Ref<FieldCharacterController> owner, Ref<IFieldLandmarkController> landmarks,
                               const std::vector<RowPtr<MasterActionSequence>>& sequences, int sequenceLimitCount,
                               Action<const MasterAction&> onCurrentActionStart, Action<> onActionSequenceFinished,
                               FireBulletFunc onFiringBullet, Action<MasterActionMotion> onChangingMotion,
                               SpawnDamageFloorFunc spawnDamageFloor,
                               RegisterIndependentActionFunc registerIndependentAction);
  FieldCharacterActionDirector(const FieldCharacterActionDirector&) = delete;
  FieldCharacterActionDirector& operator=(const FieldCharacterActionDirector&) = delete;

  /// Numbers every hit of the game, from 0.
  static int PublishUniqueHitId();

  /// Replaces whatever is playing. The limit count does not apply to this first action.
  void Play(int playingSequenceIndex, int actionIndex);
  /// Ends the sequence and reports that. Effects that are not cancelable play on.
  void Stop();
  /// Drops the current action's parts and every effect.
  void Clear();
  /// `retargetFunc` runs ahead of each further action that may switch its target.
  void OnUpdate(float delta, const CharacterList& postTargets,
                const std::function<void(const CharacterList&)>& retargetFunc);
  void UpdateEffects(float delta);
  void Pause();
  void Resume();
  void ChangeGameSpeed(float speed);
  void SetActionSequenceLimitCount(int count) { actionSequenceLimitCount = count; }

  /// The action at the current index, enhanced if the owner has that skill. Null while nothing plays.
  RowPtr<MasterAction> GetCurrentActionData() const;
  bool NeedToLookAtTarget() const { return currentActionData && currentActionData->alwaysLookingAtTarget; }
  bool HasMoveAction() const { return currentMoveAction.has_value(); }
  Vector3 GetMovement(float delta, Vector3 newOwnerPos, Vector3 newTargetPos);
  void TryGetMeleeActionAttackAreaDataList(Vector3 ownerPos, Vector3 targetPos, AttackAreaList& areas);
  void TryGetActionSignShapeList(Vector3 ownerPos, Vector3 targetPos, AttackShapeList& shapes);
  /// Calls `func` once an action's self harm is due, which may be after its sequence has ended.
  bool TryDoActionSelfHarm(const Action<FieldCharacterController&, const MasterAction&>& func);

  Vector3 GetDirection(MasterActionRangedDirection directionType) const;
  /// Aims and fires a ranged part's bullet, and the further ones of the owner's attack-direction skills.
  void OnFiringBullet(FieldBulletControlParamter param);

  const IFieldCharacterData& OwnerCharacterData() const;
  const RowPtr<MasterGameParameter>& GameParameter() const { return gameParameter; }

 private:
  using ActionList = std::vector<RowPtr<MasterAction>>;

  struct Sequence {
    ActionList normal, enhanced;
  };

  bool CanAct() const;
  void Advance(const CharacterList& postTargets, const std::function<void(const CharacterList&)>& retargetFunc);
  void PlayInternal(const RowPtr<MasterAction>& action);
  void StartParts(const MasterAction& action);
  void StartMelee(const RowPtr<MasterActionMelee>& row);
  void UpdateParts(float delta);
  void ClearParts();
  void PlayActionEffect(int masterEffectId);
  void RegisterActionEffect(const Ref<EffectObject>& effect);

  Ref<FieldCharacterController> ownerController;
  Ref<IFieldLandmarkController> landmarkController;
  Action<const MasterAction&> onCurrentActionStart;
  Action<> onActionSequenceFinished;
  FireBulletFunc onFiringBullet;
  Action<MasterActionMotion> onChangingMotion;
  SpawnDamageFloorFunc spawnDamageFloorFunc;
  RegisterIndependentActionFunc registerIndependentActionFunc;
  RowPtr<MasterGameParameter> gameParameter;

  std::vector<Sequence> actionSequences;
  int actionSequenceLimitCount;
  int currentSequenceIndex = 0;
  /// -1 while nothing plays.
  int currentActionDataListIndex = -1;
  RowPtr<MasterAction> currentActionData;
  /// The seconds that are left.
  float currentActionDuration = 0;
  /// The action that still owes its self harm, if any.
  RowPtr<MasterAction> selfHarmAction;
  float currentActionSelfHarmDelay = 0;

  /// As they were when the action started.
  Vector3 ownerPosition, targetPosition;
  std::optional<FieldMoveAction> currentMoveAction;
  std::vector<FieldMeleeAction> currentMeleeActions;
  std::vector<FieldRangedAction> currentRangedActions;
  std::vector<FieldActionSign> currentActionSigns;

  PlayingEffects playingEffects, playingCancelableEffects;
};

}  // namespace field
