#pragma once

#include "data/master/rows/table_list.h"
#include "field/combat/actions/delayed_shake.h"
#include "field/combat/areas/field_attack_area.h"
#include "field/combat/areas/field_damage_floor_paramter.h"

namespace frame {
class EffectObject;
}

namespace field {

/// One of a damage floor's hits, with its own place, timing and effect. It keeps one hit id for life, so its hit row's
/// cooldown is the rhythm at which it hurts.
class FieldDamageFloorHit {
 public:
  /// Takes entry `index` of the row's lists.
  FieldDamageFloorHit(Node& floorObject, const FieldDamageFloorParamter& request, RowPtr<MasterDamageFloor> row,
                      int index, Vector3 floorCenter, Vector3 floorDirection);

  void OnUpdate(float delta);
  void TryGetAttackArea(AttackAreaList& areas);
  void PlayEffect();
  void StopEffect();
  /// Gives its effect back.
  void Destroy();
  void ChangeGameSpeed(float speed);
  void Pause();
  void Resume();

 private:
  bool IsOpen() const { return delayRemaining <= 0 && timeRemaining > 0; }

  FieldDamageFloorParamter parameter;
  RowPtr<MasterDamageFloor> damageFloorMaster;
  /// Null for an entry that only shows an effect.
  RowPtr<MasterHit> hitMaster;
  float delayRemaining;
  float timeRemaining;
  DelayedShake shake;
  Vector3 hitCenterPoint;
  Vector3 hitDirection;
  Ref<EffectObject> effect;
  bool isEffectPlaying = false;
  std::shared_ptr<FieldAttackArea> area = std::make_shared<FieldAttackArea>();
  FieldAttackAreaShape::Ptr shape;
};

}  // namespace field
