#pragma once

#include "field/combat/combat_types.h"

namespace field {

class FieldManager;

/// What the party's roster and the enemies' have in common: preparing their characters' effects and passing on their
/// attacks.
class FieldCharacterManager : public Component {
 public:
  void SpawnDamageFloor(const FieldDamageFloorParamter& param);
  void RegisterIndependentAction(std::shared_ptr<FieldMeleeAction> action, bool isEnemiesAction);

  /// Notes each effect in `preloadedActionMasterEffectIds`, once per use. That list must outlive the routine.
  static Routine PreloadAndPoolCharacterActionEffects(std::vector<int> masterActionSequenceIds, int poolCount,
                                                      std::vector<int>& preloadedActionMasterEffectIds);
  static void UnloadPreloadedCharacterActionEffect(std::vector<int>& preloadedActionMasterEffectIds);

 protected:
  /// Binds a controller to its body, the run and this roster.
  void InitController(FieldCharacterController& controller, Ref<FieldCharacter> body, FireBulletFunc onFireBullet);

  static void GetAttackAreaDataListInternal(const ControllerList& controllers, AttackAreaList& areas);
  static void GetAttackSignShapeDataListInternal(const ControllerList& controllers, AttackShapeList& shapes);

  Ref<FieldManager> fieldManagerRef;
};

}  // namespace field
