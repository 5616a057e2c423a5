#pragma once

#include "data/master/rows/table_list.h"
#include "field/combat/combat_types.h"

namespace field {

class FieldCharacterActionDirector;

/// The volleys of an action. It decides when bullets leave and how they scatter; the director that owns it aims them.
class FieldRangedAction {
 public:
  FieldRangedAction(Ref<FieldCharacterController> owner, RowPtr<MasterActionRanged> row,
                    FieldCharacterActionDirector& director);

  void Init();
  void OnUpdate(float delta);
  /// One whole volley, however few bullets are left.
  void Fire();
  /// The next of the row's angles, which repeat, in degrees to the right.
  int GetAndIncrementFireAngle();
  /// The same for the downward tilts.
  int GetFireDownward();

 private:
  void FireBullet();

  Ref<FieldCharacterController> ownerController;
  RowPtr<MasterActionRanged> actionData;
  RowPtr<MasterBullet> actionBulletData;
  RowPtr<MasterHit> actionHitData;
  int remainBulletNumber = 0;
  /// Until the first volley; afterwards, by how much that came late.
  float remainDelay = 0;
  float remainDelayPerShot = 0;
  int firingBulletNumber = 0;
  std::size_t fireAngleListIndex = 0;
  std::size_t fireDownwardListIndex = 0;
  FieldCharacterActionDirector& actionDirector;
};

}  // namespace field
