#pragma once

#include "data/master/rows/actions.h"
#include "field/combat/actions/action_window.h"
#include "field/combat/combat_types.h"

namespace field {

/// The warning of an action: for a while it yields shapes that show where the attack will land. It hits nothing.
class FieldActionSign {
 public:
  FieldActionSign(Ref<FieldCharacterController> owner, RowPtr<MasterActionSign> row);

  void Init(Vector3 targetPos);
  /// With `needsUpdate` the shapes follow the owner and its target; otherwise they stay as they are built here.
  void Play(bool needsUpdate);
  void OnUpdate(float delta) { window.OnUpdate(delta); }
  void TryGetAttackAreaShapeDataList(Vector3 newOwnerPos, Vector3 newTargetPos, AttackShapeList& list);

  bool ExistsHitDecision() const { return window.IsOpen(); }
  MasterActionSignType SignType() const { return masterSignData->signType; }

 private:
  void Aim(Vector3 ownerPos, Vector3 targetPos);
  void GenerateAttackAreaShapes();
  void AddShapes(Vector3 direction);
  /// Bands from the owner to the first wall or obstacle, and on from there if the row lets them bounce.
  void AddRay(Vector3 direction);

  Ref<FieldCharacterController> ownerController;
  RowPtr<MasterActionSign> masterSignData;
  Vector3 ownerPosition;
  Vector3 targetPosition;
  Vector3 targetDirection;
  ActionWindow window;
  AttackShapeList shapes;
  bool needsUpdatingShapes = false;
};

}  // namespace field
