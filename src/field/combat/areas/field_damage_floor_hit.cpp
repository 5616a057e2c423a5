/*
 * Runs one timed hit of a damage floor, with its effect and its shake. The constructor fixes the
 * hit's place, direction and id, and OnUpdate then counts down the delay and the open time. While
 * the hit is open, TryGetAttackArea refills one shape and one area object and adds the area to the
 * caller's list.
 */
#include "field/combat/areas/field_damage_floor_hit.h"

#include "data/master/master_loader.h"
#include "data/master/rows/hits.h"
#include "field/combat/actions/field_character_action_director.h"
#include "field/combat/characters/field_character_controller.h"
#include "frame/effects/effect_pools.h"
#include "frame/utility/math_utility.h"

namespace field {

// `index` must be valid in each per-hit column of the row, from ids and delays to angles and
// effects.
FieldDamageFloorHit::FieldDamageFloorHit(Node& floorObject, const FieldDamageFloorParamter& request,
                                         RowPtr<MasterDamageFloor> row, int index, Vector3 floorCenter,
                                         Vector3 floorDirection)
    : parameter(request),
      damageFloorMaster(row),
      hitMaster(MasterLoader::LoadHit(row->masterHitIds.at(index))),
      delayRemaining(FromThousandths(row->hitDelays.at(index))),
      timeRemaining(FromThousandths(row->hitDurations.at(index))),
      shake(row, row->ShakeDelay(), *request.ownerController) {
  // Drawn once per hit and stamped on the area at each call, so all areas this hit offers share
  // one id.
  parameter.AssingUniqueHitId(FieldCharacterActionDirector::PublishUniqueHitId());

  const auto angle = static_cast<float>(row->hitAngleOffset.at(index));
  // Normalised so that the offsets applied below are plain distances.
  MathUtility::NormalizeXZ(Turned(floorDirection, angle), hitDirection);
  // Without a master hit the effect can still play, but TryGetAttackArea offers nothing.
  hitCenterPoint =
      hitMaster ? FieldAttackAreaShape::GetCenterPosition(*hitMaster, floorCenter, hitDirection) : floorCenter;
  hitCenterPoint += hitDirection * FromThousandths(row->hitForwardOffsetDistance.at(index));

  if (const int effectId = row->hitMasterEffectIds.at(index); effectId > 0) {
    effect = EffectPools::Instance()->ReleaseBattleEffect(effectId);
  }
  if (!effect) return;
  effect->Attach(floorObject);
  effect->GetNode().SetRotation(Quaternion::AngleAxis(angle, Vector3::Up) * effect->GetNode().Rotation());
  // A delayed effect is held stopped until OnUpdate finds the hit open.
  delayRemaining > 0 ? StopEffect() : PlayEffect();
}

void FieldDamageFloorHit::OnUpdate(float delta) {
  if (delayRemaining > 0) delayRemaining -= delta;
  if (IsOpen()) {
    timeRemaining -= delta;
    // PlayEffect sets the flag even when there is no effect, so this does not repeat on each
    // update.
    if (!isEffectPlaying) PlayEffect();
  }
  // Stopping clears the flag, so an effect that ends while the hit stays open starts again on the
  // next update.
  if (isEffectPlaying && effect && effect->OnUpdate(delta)) StopEffect();
  shake.OnUpdate(delta);
}

void FieldDamageFloorHit::TryGetAttackArea(AttackAreaList& areas) {
  if (!IsOpen() || !hitMaster) return;
  // The shape is made on the first call and rewritten afterwards, as the hit's kind stays the
  // same.
  FieldAttackAreaShape::SetupAttackAreaShapeByCenterPosition(shape, *hitMaster, hitCenterPoint, hitDirection,
                                                             parameter.IsEnemysAttack(), /*hiddenOutsideWall=*/false);
  area->SetData(shape, parameter.ownerController, hitMaster, hitDirection,
                StatusConditionsOf(*damageFloorMaster, *parameter.OwnerData()), /*melee=*/false);
  area->AssingUniqueHitId(parameter.uniqueHitId);
  // The same area object goes out each time, so what a list holds changes with the next call.
  areas.push_back(area);
}

void FieldDamageFloorHit::PlayEffect() {
  isEffectPlaying = true;
  if (!effect) return;
  effect->GetNode().SetPosition(hitCenterPoint);
  effect->Play();
}

void FieldDamageFloorHit::StopEffect() {
  isEffectPlaying = false;
  if (effect) effect->Stop();
}

void FieldDamageFloorHit::Destroy() { FieldCharacter::ReturnEffect(effect); }

void FieldDamageFloorHit::ChangeGameSpeed(float speed) {
  if (effect) effect->ChangeGameSpeed(speed);
}

void FieldDamageFloorHit::Pause() {
  if (effect) effect->Pause();
}

void FieldDamageFloorHit::Resume() {
  if (effect) effect->Resume();
}

}  // namespace field
