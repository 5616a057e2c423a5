#pragma once

#include "field/combat/combat_types.h"

namespace data {
class IFieldCharacterData;
}

namespace field {

/// The orbs that circle a hero or an ally.
class FieldElementBallController final : public Component {
 public:
  static Ref<FieldElementBallController> Create(Ref<FieldCharacterController> owner);

  void OnUpdate(float delta);
  void UpdateParam(const IFieldCharacterData& data);
  void TryGetAttackAreaList(AttackAreaList& areas);
  void Destroy();
};

}  // namespace field
