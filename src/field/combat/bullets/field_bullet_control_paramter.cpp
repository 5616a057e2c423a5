/*
 * Gathers what one bullet needs before it is fired. The constructor settles the bounce and
 * penetrate flags from the ranged row and the owner's skills. Set then fills in start, aim and
 * target from where the owner stands at that moment, so it has to run before the bullet is
 * launched. Both read through the owner, which therefore must not be null.
 */
#include "field/combat/bullets/field_bullet_control_paramter.h"

#include "data/master/rows/actions.h"
#include "data/master/rows/effects.h"
#include "data/rules/characters/field_character_data.h"
#include "field/combat/characters/field_character_controller.h"

namespace field {

FieldBulletControlParamter::FieldBulletControlParamter(Ref<FieldCharacterController> owner,
                                                       RowPtr<MasterActionRanged> ranged, RowPtr<MasterBullet> bullet,
                                                       RowPtr<MasterHit> hit, RowPtr<MasterGameParameter> game,
                                                       float fireAngleH, float fireAngleV, float fireDistanceOffset,
                                                       float fireSpeed)
    : ownerController(owner),
      masterActionData(std::move(ranged)),
      masterActionRangedId(masterActionData->GetMasterId()),
      masterBullet(std::move(bullet)),
      masterHit(std::move(hit)),
      masterGameParameter(std::move(game)),
      fireAngleH(fireAngleH),
      fireAngleV(fireAngleV),
      fireDistanceOffset(fireDistanceOffset),
      fireSpeed(fireSpeed) {
  // Read through the member, because `ranged` has been moved from by now.
  const MasterActionRanged& row = *masterActionData;
  const IFieldCharacterData& skills = *OwnerData();
  // A skill counts only where the row lets it. With neither the row's own flag nor its permission,
  // the owner's skill changes nothing.
  bounceWall = row.BounceWall || (row.beReflectOwnerBounceWallSkill && skills.HasBounceWallSkill());
  bounceCharacter = row.BounceCharacter || (row.beReflectOwnerBounceCharacterSkill && skills.HasBounceCharacterSkill());
  penetrate = row.Penetrate || (row.beReflectOwnerPenetrateSkill && skills.HasPenetrateCharacterSkill());
  penetrateObstacle =
      row.PenetrateObstacle || (row.beReflectOwnerPenetrateObstacleSkill && skills.HasPenetrateObstacleSkill());
}

void FieldBulletControlParamter::Set(int id, Vector3 dir, Vector3 firstGoalPos, Vector3 lastGoalPos) {
  // Comes first because it sets `direction` itself, which `dir` may then replace.
  Set(id, firstGoalPos, lastGoalPos);
  if (!masterActionData->actionPointToTarget) direction = dir;
}

void FieldBulletControlParamter::Set(int id, Vector3 firstGoalPos, Vector3 lastGoalPos) {
  uniqueHitId = id;
  partyCategory = ownerController->GetPartyCategory();
  startPosition = ownerController->GetControlCharacter()->GetActionPoint(masterBullet->displayPoint)->Position();
  firstTargetPosition = firstGoalPos;
  // Zero when the goal lies on the action point; the bullet controller then takes the owner's
  // facing instead.
  direction = (firstGoalPos - startPosition).Normalized();
  goalTargetObject = ownerController->TargetCharacter();
  goalTargetPostion = lastGoalPos;
}

// The bounce and penetrate flags stay as the first owner's skills set them.
void FieldBulletControlParamter::ChangeOwner(Ref<FieldCharacterController> owner) {
  ownerController = owner;
  partyCategory = owner->GetPartyCategory();
}

const std::shared_ptr<IFieldCharacterData>& FieldBulletControlParamter::OwnerData() const {
  return ownerController->ControlCharacterData();
}

const std::string& FieldBulletControlParamter::GetMasterActionRangedAssetName() const {
  return masterBullet->assetName;
}

}  // namespace field
