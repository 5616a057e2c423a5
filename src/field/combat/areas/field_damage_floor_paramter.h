/*
 * Carries what a damage floor needs from whoever requests it: the owner and the row id are fixed
 * at construction, while side, place and hit id are filled in afterwards.
 */
#pragma once

#include "field/combat/combat_types.h"

namespace data {
class IFieldCharacterData;
}

namespace field {

/// The request for a damage floor, from a melee part or a bullet.
struct FieldDamageFloorParamter {
  FieldDamageFloorParamter(const Ref<FieldCharacterController>& owner, int masterDamageFloorId)
      : ownerController(owner), masterDamageFloorId(masterDamageFloorId) {}

  // partyCategory starts as Ally, so IsEnemysAttack answers false for an enemy's request until
  // this has run.
  void Set(FieldPartyCategory category, Vector3 pos, Vector3 dir) {
    partyCategory = category;
    position = pos;
    direction = dir;
  }
  void AssingUniqueHitId(int id) { uniqueHitId = id; }
  bool IsEnemysAttack() const { return partyCategory == FieldPartyCategory::Enemy; }
  const std::shared_ptr<IFieldCharacterData>& OwnerData() const;

  int uniqueHitId = 0;
  FieldPartyCategory partyCategory = FieldPartyCategory::Ally;
  Vector3 position;
  Vector3 direction;
  Ref<FieldCharacterController> ownerController;
  int masterDamageFloorId;
};

}  // namespace field
