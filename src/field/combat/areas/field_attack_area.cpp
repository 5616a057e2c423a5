/*
 * Fills in and answers questions about hits, both those known to have landed and those that strike
 * through a shape. The constructors and SetData all go through SetHit, which stores owner, hit
 * row, direction and conditions together. StatusConditionsOf works out the conditions that a
 * producer can pass in.
 */
#include "field/combat/areas/field_attack_area.h"

#include "data/master/rows/hits.h"
#include "data/rules/characters/field_character_data.h"
#include "field/combat/characters/field_character_controller.h"

namespace field {

const std::shared_ptr<IFieldCharacterData>& IFieldActionHit::GetOwnerData() const {
  // Read through the controller at each call and not stored, so a hit that was default constructed
  // must be given an owner first.
  return ownerController->ControlCharacterData();
}

// Leaves the unique id alone: a producer that rewrites its area every frame thus keeps the id that
// cooldowns are matched against.
void IFieldActionHit::SetHit(Ref<FieldCharacterController> owner, RowPtr<MasterHit> hit, Vector3 direction,
                             FieldCharacterStatusCondition statusConditions) {
  ownerController = owner;
  hitData = std::move(hit);
  hitDirection = direction;
  hitStatusConditions = statusConditions;
}

FieldActionHit::FieldActionHit(int id, Ref<FieldCharacterController> owner, RowPtr<MasterHit> hit, Vector3 direction,
                               FieldCharacterStatusCondition statusConditions) {
  // SetHit does not cover the id, so it is assigned separately.
  AssingUniqueHitId(id);
  SetHit(owner, std::move(hit), direction, statusConditions);
}

FieldAttackArea::FieldAttackArea(Ref<FieldCharacterController> owner, RowPtr<MasterHit> hit,
                                 FieldCharacterStatusCondition statusConditions) {
  // The zero direction and the null shape stand until SetData replaces them.
  SetHit(owner, std::move(hit), Vector3::Zero, statusConditions);
}

FieldAttackArea::FieldAttackArea(FieldAttackAreaShape::Ptr shape, Ref<FieldCharacterController> owner,
                                 RowPtr<MasterHit> hit, Vector3 direction,
                                 FieldCharacterStatusCondition statusConditions, bool melee) {
  SetData(std::move(shape), owner, std::move(hit), direction, statusConditions, melee);
}

void FieldAttackArea::SetData(FieldAttackAreaShape::Ptr shape, Ref<FieldCharacterController> owner,
                              RowPtr<MasterHit> hit, Vector3 direction, FieldCharacterStatusCondition statusConditions,
                              bool melee) {
  SetHit(owner, std::move(hit), direction, statusConditions);
  shapeData = std::move(shape);
  isMelee = melee;
}

bool FieldAttackArea::IsBulletHandlingAttack() const {
  // Tests for anything but None, so an annihilating or reflecting hit passes here as well as in
  // its own test below.
  return !GetHitData() || GetHitData()->bulletHandling != MasterHitBulletHandling::None;
}

bool FieldAttackArea::IsBulletAnnihilationAttack() const {
  // The row is checked first because an area may have none.
  return GetHitData() && GetHitData()->bulletHandling == MasterHitBulletHandling::Annihilation;
}

bool FieldAttackArea::IsBulletReflectionAttack() const {
  return GetHitData() && GetHitData()->bulletHandling == MasterHitBulletHandling::Reflection;
}

FieldCharacterStatusCondition StatusConditionsOf(const MasterAttackSource& source, const IFieldCharacterData& owner) {
  const auto own = static_cast<FieldCharacterStatusCondition>(source.statusCoditions);
  // The conditions are bit flags, so the two sets are merged: a row with 1 and an owner with 4
  // give 5. Without the row's flag the owner's are ignored.
  return source.beRreflectOwnerStatusCoditionSkill ? own | owner.AttackStatusConditions() : own;
}

}  // namespace field
