#pragma once

#include "field/combat/combat_types.h"

namespace field {

/// Runs the attacks that go on without their owner: damage floors and independent melee parts.
class FieldIndependentActionManager final : public Component {
 public:
  void SpawnDamageFloor(const FieldDamageFloorParamter& param);
  void RegisterIndependentAction(std::shared_ptr<FieldMeleeAction> action, bool isEnemiesAction);
};

}  // namespace field
