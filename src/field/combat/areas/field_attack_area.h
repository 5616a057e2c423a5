#pragma once

#include "data/master/rows/table_list.h"
#include "field/combat/areas/field_attack_area_shape.h"
#include "field/combat/combat_types.h"

namespace data {
class IFieldCharacterData;
struct MasterAttackSource;
}  // namespace data

namespace field {

/// A hit as the damage routine receives it: which it is, whose it is and what it does.
class IFieldActionHit {
 public:
  /// A character ignores a hit whose id it is still cooling down from.
  int GetUniqueHitId() const { return uniqueHitId; }
  void AssingUniqueHitId(int id) { uniqueHitId = id; }
  const std::shared_ptr<IFieldCharacterData>& GetOwnerData() const;
  const Ref<FieldCharacterController>& GetOwnerController() const { return ownerController; }
  const RowPtr<MasterHit>& GetHitData() const { return hitData; }
  /// The way that it knocks back.
  Vector3 GetHitDirection() const { return hitDirection; }
  FieldCharacterStatusCondition GetHitStatusCondition() const { return hitStatusConditions; }

 protected:
  IFieldActionHit() = default;
  ~IFieldActionHit() = default;
  IFieldActionHit(const IFieldActionHit&) = default;
  IFieldActionHit& operator=(const IFieldActionHit&) = default;

  void SetHit(Ref<FieldCharacterController> owner, RowPtr<MasterHit> hit, Vector3 direction,
              FieldCharacterStatusCondition statusConditions);

 private:
  int uniqueHitId = 0;
  Ref<FieldCharacterController> ownerController;
  RowPtr<MasterHit> hitData;
  Vector3 hitDirection;
  FieldCharacterStatusCondition hitStatusConditions = FieldCharacterStatusCondition::None;
};

/// A hit that is already known to have touched a character.
class FieldActionHit final : public IFieldActionHit {
 public:
  FieldActionHit(int id, Ref<FieldCharacterController> owner, RowPtr<MasterHit> hit, Vector3 direction,
                 FieldCharacterStatusCondition statusConditions);
};

/// A hit that strikes whoever touches its shape in this frame. Its producer keeps it and rewrites it from frame to
/// frame; the battle only reads it.
class FieldAttackArea final : public IFieldActionHit {
 public:
  FieldAttackArea() = default;
  /// Without a shape yet.
  FieldAttackArea(Ref<FieldCharacterController> owner, RowPtr<MasterHit> hit,
                  FieldCharacterStatusCondition statusConditions);
  FieldAttackArea(FieldAttackAreaShape::Ptr shape, Ref<FieldCharacterController> owner, RowPtr<MasterHit> hit,
                  Vector3 direction, FieldCharacterStatusCondition statusConditions, bool melee);

  /// Keeps the id.
  void SetData(FieldAttackAreaShape::Ptr shape, Ref<FieldCharacterController> owner, RowPtr<MasterHit> hit,
               Vector3 direction, FieldCharacterStatusCondition statusConditions, bool melee);

  const FieldAttackAreaShape::Ptr& ShapeData() const { return shapeData; }
  bool IsMelee() const { return isMelee; }

  /// Also true without a hit row, although the other two are false then.
  bool IsBulletHandlingAttack() const;
  bool IsBulletAnnihilationAttack() const;
  bool IsBulletReflectionAttack() const;

 private:
  FieldAttackAreaShape::Ptr shapeData;
  bool isMelee = false;
};

/// What a strike, volley or damage floor inflicts: its row's conditions, and those of its owner's skills if it takes
/// them.
FieldCharacterStatusCondition StatusConditionsOf(const MasterAttackSource& source, const IFieldCharacterData& owner);

}  // namespace field
