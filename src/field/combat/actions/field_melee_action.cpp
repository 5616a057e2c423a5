/*
 * Turns one melee row into attack areas for as long as its window is open. Init loads the rows,
 * fixes the direction, sets the window and draws the hit ids; Play only stores the callbacks,
 * which must be there before a collection that has something to spawn. Each collection gives one
 * area for the straight strike and one for each extra direction, provided the row has a hit. The
 * first collection also spawns the damage floors and effects.
 */
#include "field/combat/actions/field_melee_action.h"

#include "data/master/master_loader.h"
#include "data/master/rows/actions.h"
#include "data/master/rows/effects.h"
#include "data/rules/characters/field_character_data.h"
#include "engine/core/random.h"
#include "field/combat/actions/attack_directions.h"
#include "field/combat/actions/field_character_action_director.h"
#include "field/combat/areas/field_attack_area.h"
#include "field/combat/areas/field_damage_floor_paramter.h"
#include "field/combat/characters/field_character_controller.h"
#include "frame/effects/effect_pools.h"

namespace field {
namespace {

constexpr int MaxRandomHitId = 99999;

}  // namespace

FieldMeleeAction::FieldMeleeAction(Ref<FieldCharacterController> owner, RowPtr<MasterActionMelee> row)
    : ownerController(owner), actionData(std::move(row)) {}

void FieldMeleeAction::Init(Vector3 owner, Vector3 target) {
  masterHit = MasterLoader::LoadHit(actionData->masterHitId);
  masterEffect = MasterLoader::LoadEffect(actionData->masterEffectId);
  ownerPosition = owner;
  targetPosition = target;
  // The direction is fixed here for the life of the part; later collections move the origin but do
  // not aim again. A negative angle counts as 0.
  originDirection =
      Turned(AimDirection(*ownerController, owner, target), static_cast<float>(std::max(actionData->angle, 0)));

  const IFieldCharacterData& data = *ownerController->ControlCharacterData();
  const float attackSpeed = data.AttackSpeedBonusRatio();
  window = {actionData->Delay() / attackSpeed, actionData->Duration() / attackSpeed};
  // Attack speed shortens the window but not the delay of the shake.
  shake = {actionData, actionData->ShakeDelay(), *ownerController};

  // The angle is ignored, as the visitor is only needed to count directions. An owner with Forward
  // and Side, on a row that takes extra directions, gets three ids, for the strikes at 0, 90 and
  // 270 degrees.
  const auto publishId = [this](float) { uniqueHitIds.push_back(FieldCharacterActionDirector::PublishUniqueHitId()); };
  if (HasFlag(data.AttackDirections(), AttackDirection::Forward)) publishId(0);
  ForEachExtraAttackAngle(ExtraDirections(), publishId);
}

void FieldMeleeAction::Play(SpawnDamageFloorFunc spawnDamageFloor, RegisterEffectFunc registerActionEffect) {
  spawnDamageFloorFunc = std::move(spawnDamageFloor);
  registerActionEffectFunc = std::move(registerActionEffect);
}

void FieldMeleeAction::OnUpdate(float delta) {
  // An independent part without a delay is open from its start, and must stay so until it has been collected.
  const bool awaitsCollection = actionData->isIndepandentAction && window.IsOpen() && !isEffectSpawned;
  if (!awaitsCollection) window.OnUpdate(delta);
  // The shake counts down even while the window is held open for its first collection.
  shake.OnUpdate(delta);
}

bool FieldMeleeAction::IsReclectedAttackDirectionSkill() const { return actionData->beRreflectAttackDirectionSkill; }

bool FieldMeleeAction::IsAttackAreaOriginPositionTargetPosition() const { return actionData->isOriginTargetPosition; }

AttackDirection FieldMeleeAction::ExtraDirections() const {
  return IsReclectedAttackDirectionSkill() ? ownerController->ControlCharacterData()->AttackDirections()
                                           : AttackDirection::None;
}

void FieldMeleeAction::GetAttackAreaDataListByNewPosition(Vector3 ownerPos, Vector3 targetPos, AttackAreaList& list) {
  if (!ExistsHitDecision()) return;
  const Vector3 origin = IsAttackAreaOriginPositionTargetPosition() ? targetPos : ownerPos;
  std::size_t index = 0;
  const auto strike = [&](float angle) {
    const Vector3 direction = Turned(originDirection, angle);
    // A row without a hit yields no area but still spawns its damage floors and effects.
    if (masterHit) list.push_back(BuildArea(index++, origin, direction));
    if (isEffectSpawned) return;
    SpawnDamageFloor(origin, direction);
    SpawnEffect(origin, direction);
  };
  strike(0);
  ForEachExtraAttackAngle(ExtraDirections(), strike);
  // Set only after all the strikes, so that each direction spawns its own floor and effect. It
  // also lets the window of an independent part start to run down.
  isEffectSpawned = true;
}

void FieldMeleeAction::TryGetAttackAreaDataListByPossessionPosition(AttackAreaList& list) {
  // Uses the positions stored by Init, so the strike stays where its action began.
  GetAttackAreaDataListByNewPosition(ownerPosition, targetPosition, list);
}

const std::shared_ptr<FieldAttackArea>& FieldMeleeAction::BuildArea(std::size_t index, Vector3 origin,
                                                                    Vector3 direction) {
  // The index rises by one from 0 in each collection, so it is at most the size of the list. Areas
  // are made on first use and filled again later, so an area handed out earlier is the same object
  // with new data.
  if (index == areas.size()) areas.push_back(std::make_shared<FieldAttackArea>());
  const auto& area = areas[index];
  auto shape = area->ShapeData();
  FieldAttackAreaShape::SetupAttackAreaShape(shape, *masterHit, origin, direction, ownerController->IsEnemy(),
                                             /*hiddenOutsideWall=*/false);
  area->SetData(std::move(shape), ownerController, masterHit, direction,
                StatusConditionsOf(*actionData, *ownerController->ControlCharacterData()), /*melee=*/true);
  area->AssingUniqueHitId(SelectUniqueHitId());
  return area;
}

int FieldMeleeAction::SelectUniqueHitId() {
  // No ids exist when the owner lacks Forward and no extra direction applies. The minus sign keeps
  // these numbers apart from the published ones, which count up from 0.
  if (uniqueHitIds.empty()) return -Random::Range(1, MaxRandomHitId + 1);
  // With as many ids as areas, the wrap gives each direction the same id in every collection:
  // three strikes use the ids 0, 1 and 2 of the list, then start over.
  if (uniqueHitIndex >= uniqueHitIds.size()) uniqueHitIndex = 0;
  return uniqueHitIds[uniqueHitIndex++];
}

void FieldMeleeAction::SpawnDamageFloor(Vector3 origin, Vector3 direction) const {
  if (actionData->spawningMasterDamageFloorId <= 0) return;
  FieldDamageFloorParamter request(ownerController, actionData->spawningMasterDamageFloorId);
  request.Set(ownerController->GetPartyCategory(), origin, direction);
  // The floor gets a number of its own, distinct from that of the strike that spawned it.
  request.AssingUniqueHitId(FieldCharacterActionDirector::PublishUniqueHitId());
  spawnDamageFloorFunc(request);
}

void FieldMeleeAction::SpawnEffect(Vector3 origin, Vector3 direction) const {
  if (!masterEffect) return;
  const Ref<EffectObject> effect = EffectPools::Instance()->ReleaseBattleEffect(actionData->masterEffectId);
  if (!effect) return;
  // An independent part can outlast its action, so its effect is placed at the origin of the
  // strike even if the row says it follows.
  if (masterEffect->isFollowing && !actionData->isIndepandentAction) {
    ownerController->GetControlCharacter()->AttachEffect(*effect);
  } else {
    effect->Attach(origin, direction);
  }
  // The effect is placed before it plays, so it does not start at some earlier position.
  effect->Play();
  registerActionEffectFunc(effect);
}

}  // namespace field
