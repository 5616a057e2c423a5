#pragma once

#include "field/combat/actions/action_window.h"
#include "field/combat/actions/delayed_shake.h"
#include "field/combat/combat_types.h"

namespace frame {
class EffectObject;
}

namespace field {

/// One strike of an action: while its window is open it yields an attack area for each of its owner's attack
/// directions. An ordinary one belongs to the director and follows its owner. An independent one is handed to the
/// run, stays where it was made and hits for one frame.
class FieldMeleeAction {
 public:
  using RegisterEffectFunc = Action<Ref<EffectObject>>;

  FieldMeleeAction(Ref<FieldCharacterController> owner, RowPtr<MasterActionMelee> row);

  void Init(Vector3 owner, Vector3 target);
  void Play(SpawnDamageFloorFunc spawnDamageFloor, RegisterEffectFunc registerActionEffect);
  void OnUpdate(float delta);

  bool ExistsHitDecision() const { return window.IsOpen(); }
  /// Whether an independent part has had its frame.
  bool IsActionFinished() const { return ExistsHitDecision() && isEffectSpawned; }
  bool IsReclectedAttackDirectionSkill() const;
  bool IsAttackAreaOriginPositionTargetPosition() const;

  /// The first call while the window is open also spawns the effects and damage floors.
  void GetAttackAreaDataListByNewPosition(Vector3 ownerPos, Vector3 targetPos, AttackAreaList& list);
  /// The same at the positions given to `Init`.
  void TryGetAttackAreaDataListByPossessionPosition(AttackAreaList& list);

 private:
  /// The directions that the owner's skills add to this strike.
  AttackDirection ExtraDirections() const;
  const std::shared_ptr<FieldAttackArea>& BuildArea(std::size_t index, Vector3 origin, Vector3 direction);
  int SelectUniqueHitId();
  void SpawnDamageFloor(Vector3 origin, Vector3 direction) const;
  void SpawnEffect(Vector3 origin, Vector3 direction) const;

  Ref<FieldCharacterController> ownerController;
  RowPtr<MasterActionMelee> actionData;
  RowPtr<MasterEffect> masterEffect;
  RowPtr<MasterHit> masterHit;
  Vector3 ownerPosition;
  Vector3 targetPosition;
  Vector3 originDirection;
  ActionWindow window;
  DelayedShake shake;
  /// One per direction, so that a character cools down from each of them separately.
  std::vector<int> uniqueHitIds;
  std::size_t uniqueHitIndex = 0;
  SpawnDamageFloorFunc spawnDamageFloorFunc;
  RegisterEffectFunc registerActionEffectFunc;
  bool isEffectSpawned = false;
  /// One per direction, rewritten each frame.
  AttackAreaList areas;
};

}  // namespace field
