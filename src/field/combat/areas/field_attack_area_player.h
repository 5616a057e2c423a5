#pragma once

#include "field/combat/combat_types.h"

namespace field {

class FieldAttackAreaObject;
class FieldFloorParameter;

/// Draws the warnings of coming attacks on the floor. Each warning object lasts one frame.
class FieldAttackAreaPlayer final : public Component {
 public:
  Routine Init(Ref<Node> parent, std::shared_ptr<const FieldFloorParameter> inFloorParameter);
  /// Replaces the last frame's warnings.
  void OnUpdate(const AttackShapeList& shapes);
  /// Removes every warning.
  void PushAll();
  void Destroy();

 private:
  void Draw(const FieldAttackAreaShape& shape);

  std::vector<Ref<FieldAttackAreaObject>> rectArea;
  /// Circles and pies.
  std::vector<Ref<FieldAttackAreaObject>> circleArea;
  Ref<Node> areaParentObject;
  std::shared_ptr<const FieldFloorParameter> floorParameter;
};

}  // namespace field
