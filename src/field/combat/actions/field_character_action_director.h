#pragma once

#include <functional>

#include "data/master/rows/actions.h"
#include "field/combat/combat_types.h"

namespace field {

class IFieldLandmarkController;

/// Plays a character's attacks, action by action. Its controller makes one for each floor.
class FieldCharacterActionDirector {
 public:
  FieldCharacterActionDirector(Ref<FieldCharacterController> owner, Ref<IFieldLandmarkController> landmarks,
                               const std::vector<RowPtr<MasterActionSequence>>& sequences, int sequenceLimitCount,
                               Action<const MasterAction&> onCurrentActionStart, Action<> onActionSequenceFinished,
                               FireBulletFunc onFiringBullet, Action<MasterActionMotion> onChangingMotion,
                               SpawnDamageFloorFunc spawnDamageFloor,
                               RegisterIndependentActionFunc registerIndependentAction);

  void Play(int playingSequenceIndex, int actionIndex);
  void Stop();
  void Clear();
  void OnUpdate(float delta, const CharacterList& postTargets,
                const std::function<void(const CharacterList&)>& retargetFunc);
  void UpdateEffects(float delta);
  void Pause();
  void Resume();
  void ChangeGameSpeed(float speed);
  void SetActionSequenceLimitCount(int count);

  bool NeedToLookAtTarget() const;
  bool HasMoveAction() const;
  Vector3 GetMovement(float delta, Vector3 newOwnerPos, Vector3 newTargetPos);
  void TryGetMeleeActionAttackAreaDataList(Vector3 ownerPos, Vector3 targetPos, AttackAreaList& areas);
  void TryGetActionSignShapeList(Vector3 ownerPos, Vector3 targetPos, AttackShapeList& shapes);
  bool TryDoActionSelfHarm(const Action<FieldCharacterController&, const MasterAction&>& func);

 private:
  Action<> onActionSequenceFinished;
  std::vector<RowPtr<MasterActionSequence>> sequences;
  std::optional<float> timeLeft;
};

}  // namespace field
