/*
 * Steps through the actions of a sequence and owns the parts of the one that plays. Play and
 * Advance both lead to PlayInternal, which drops the old parts and starts new ones from the
 * action's rows. OnUpdate runs the action's time and its parts, and once the time is up it
 * advances or stops. Movement, strike areas and sign shapes are collected through their own
 * methods between updates, while bullets come back through OnFiringBullet. Effects are kept in two
 * lists that outlast the parts, split by whether Stop may cut them off.
 */
#include "field/combat/actions/field_character_action_director.h"

#include "data/master/master_loader.h"
#include "data/rules/characters/field_character_data.h"
#include "engine/core/per_boot.h"
#include "field/combat/actions/attack_directions.h"
#include "field/combat/areas/field_attack_area_shape.h"
#include "field/combat/bullets/field_bullet_control_paramter.h"
#include "field/combat/characters/field_character_controller.h"
#include "frame/effects/effect_object.h"

namespace field {
namespace {

PerBoot<int> uniqueHitId;

/// The rows of those ids that name one.
template <class Row>
std::vector<RowPtr<Row>> LoadEach(const std::vector<int>& ids, RowPtr<Row> (*load)(int)) {
  std::vector<RowPtr<Row>> rows;
  for (const int id : ids) {
    // Skipped ids leave no gap, so the rows after them move up: three ids of which the second
    // names no row give the indexes 0 and 1.
    if (auto row = load(id)) rows.push_back(std::move(row));
  }
  return rows;
}

template <class Part>
void UpdateLastToFirst(std::vector<Part>& parts, float delta) {
  for (auto part = parts.rbegin(); part != parts.rend(); ++part) part->OnUpdate(delta);
}

}  // namespace

FieldCharacterActionDirector::FieldCharacterActionDirector(
    Ref<FieldCharacterController> owner, Ref<IFieldLandmarkController> landmarks,
    const std::vector<RowPtr<MasterActionSequence>>& sequences, int sequenceLimitCount,
    Action<const MasterAction&> onCurrentActionStart, Action<> onActionSequenceFinished, FireBulletFunc onFiringBullet,
    Action<MasterActionMotion> onChangingMotion, SpawnDamageFloorFunc spawnDamageFloor,
    RegisterIndependentActionFunc registerIndependentAction)
    : ownerController(owner),
      landmarkController(landmarks),
      onCurrentActionStart(std::move(onCurrentActionStart)),
      onActionSequenceFinished(std::move(onActionSequenceFinished)),
      onFiringBullet(std::move(onFiringBullet)),
      onChangingMotion(std::move(onChangingMotion)),
      spawnDamageFloorFunc(std::move(spawnDamageFloor)),
      registerIndependentActionFunc(std::move(registerIndependentAction)),
      gameParameter(MasterLoader::LoadGameParameter()),
      actionSequenceLimitCount(sequenceLimitCount) {
  for (const auto& row : sequences) {
    // One index serves both lists. A sequence without enhanced actions gets its normal ones in
    // both, so a lookup finds the same action whichever list is chosen.
    const auto& enhancedIds = row->hasEnhancedAction ? row->enhancedMasterActionIds : row->masterActionIds;
    actionSequences.push_back(
        {LoadEach(row->masterActionIds, MasterLoader::LoadAction), LoadEach(enhancedIds, MasterLoader::LoadAction)});
  }
}

// Melee strikes, damage floors and bullets draw from this one counter, whichever director asks, so
// their ids do not overlap.
int FieldCharacterActionDirector::PublishUniqueHitId() { return (*uniqueHitId)++; }

const IFieldCharacterData& FieldCharacterActionDirector::OwnerCharacterData() const {
  return *ownerController->ControlCharacterData();
}

// The reference is tested first, because an owner that is gone cannot be asked about its state.
bool FieldCharacterActionDirector::CanAct() const { return ownerController && !ownerController->IsUnableToBattle(); }

RowPtr<MasterAction> FieldCharacterActionDirector::GetCurrentActionData() const {
  if (currentActionDataListIndex < 0) return nullptr;
  const Sequence& sequence = actionSequences.at(currentSequenceIndex);
  // The enhancement is asked for at each call, so the result can differ from currentActionData,
  // which keeps the row that was started.
  const bool isEnhanced = OwnerCharacterData().IsMotionEnhancement(currentActionDataListIndex);
  return (isEnhanced ? sequence.enhanced : sequence.normal).at(currentActionDataListIndex);
}

void FieldCharacterActionDirector::Play(int playingSequenceIndex, int actionIndex) {
  // A negative index would pass for the idle state: GetCurrentActionData would return null and
  // PlayInternal would dereference it.
  if (actionIndex < 0) throw std::out_of_range("A sequence has no action before its first.");
  currentSequenceIndex = playingSequenceIndex;
  currentActionDataListIndex = actionIndex;
  // The first action takes a fresh target even if it may not switch; later actions keep this
  // position unless their row allows switching.
  targetPosition = ownerController->GetAttackPosition();
  PlayInternal(GetCurrentActionData());
}

void FieldCharacterActionDirector::PlayInternal(const RowPtr<MasterAction>& action) {
  if (action->motion != MasterActionMotion::None) onChangingMotion(action->motion);
  currentActionData = action;
  // With a duration of 1.2 and an attack speed ratio of 1.5 the action lasts 0.8 seconds. The
  // delay of the self harm is not divided.
  currentActionDuration = action->ActionDuration() / OwnerCharacterData().AttackSpeedBonusRatio();
  // There is room for one pending self harm, so whatever the former action still owed lapses here.
  selfHarmAction = action->selfHarmType != ActionSelfHarmType::None ? action : nullptr;
  currentActionSelfHarmDelay = action->SelfHarmDelay();
  ownerPosition = ownerController->GetControlCharacterPosition();
  if (action->allowSwitchingTarget) targetPosition = ownerController->GetAttackPosition();

  PlayActionEffect(action->masterEffectId);
  // StartParts appends to the lists, so the old parts have to go first. The start is reported
  // last, when the new parts are in place.
  ClearParts();
  StartParts(*action);
  onCurrentActionStart(*action);
}

void FieldCharacterActionDirector::StartParts(const MasterAction& action) {
  if (const auto row = MasterLoader::LoadActionMove(action.masterActionMoveId)) {
    // Without a row the move stays empty, as ClearParts left it, and GetMovement yields zero.
    currentMoveAction.emplace(row, landmarkController).Init(ownerPosition, targetPosition);
  }
  for (const auto& row : LoadEach(action.masterActionMeleeIds, MasterLoader::LoadActionMelee)) StartMelee(row);
  for (const auto& row : LoadEach(action.masterActionRangedIds, MasterLoader::LoadActionRanged)) {
    currentRangedActions.emplace_back(ownerController, row, *this).Init();
  }
  for (const auto& row : LoadEach(action.masterActionSignIds, MasterLoader::LoadActionSign)) {
    // The reference holds only until the next emplace_back, which may move the signs, so each is
    // set up in full before the next is added.
    FieldActionSign& sign = currentActionSigns.emplace_back(ownerController, row);
    sign.Init(targetPosition);
    sign.Play(action.alwaysLookingAtTarget);
  }
}

void FieldCharacterActionDirector::StartMelee(const RowPtr<MasterActionMelee>& row) {
  FieldMeleeAction melee(ownerController, row);
  melee.Init(ownerPosition, targetPosition);
  // An independent strike is handed over and not listed here, so it does not end when this
  // action's parts are cleared. Play is not called on it here.
  if (row->isIndepandentAction) {
    return registerIndependentActionFunc(std::make_shared<FieldMeleeAction>(std::move(melee)),
                                         ownerController->IsEnemy());
  }
  // The callback captures this director, so a strike that holds it must stay in the director's own
  // list.
  melee.Play(spawnDamageFloorFunc, [this](Ref<EffectObject> effect) { RegisterActionEffect(effect); });
  currentMeleeActions.push_back(std::move(melee));
}

void FieldCharacterActionDirector::OnUpdate(float delta, const CharacterList& postTargets,
                                            const std::function<void(const CharacterList&)>& retargetFunc) {
  // While the owner cannot act, the action, its parts and the self harm delay all stand still.
  if (!CanAct()) return;
  if (currentActionDataListIndex >= 0) {
    // The update that uses up the time still runs the parts with its whole delta, and the next
    // action starts one update later. With 0.01 left and a delta of 0.03, the extra 0.02 is not
    // carried over.
    if (currentActionDuration > 0) {
      currentActionDuration -= delta;
      UpdateParts(delta);
    } else {
      Advance(postTargets, retargetFunc);
    }
  }
  // This runs with no action playing too, for a delay that is longer than its sequence. A delay
  // set by Advance just above already loses this frame's delta.
  if (selfHarmAction) currentActionSelfHarmDelay -= delta;
}

void FieldCharacterActionDirector::UpdateParts(float delta) {
  if (currentMoveAction) currentMoveAction->OnUpdate(delta);
  UpdateLastToFirst(currentMeleeActions, delta);
  UpdateLastToFirst(currentRangedActions, delta);
  UpdateLastToFirst(currentActionSigns, delta);
}

void FieldCharacterActionDirector::Advance(const CharacterList& postTargets,
                                           const std::function<void(const CharacterList&)>& retargetFunc) {
  const int next = ++currentActionDataListIndex;
  // The limit counts from the start of the sequence, not from the action that Play began with: a
  // limit of 2 allows the indexes 0 and 1. The length of the normal list decides for enhanced
  // actions as well.
  if (next >= std::ssize(actionSequences.at(currentSequenceIndex).normal) || next >= actionSequenceLimitCount)
    return Stop();
  const auto action = GetCurrentActionData();
  // The retargeting has to come before PlayInternal, which reads the attack position for an action
  // that may switch.
  if (action->allowSwitchingTarget && retargetFunc) retargetFunc(postTargets);
  PlayInternal(action);
}

void FieldCharacterActionDirector::Stop() {
  currentActionData = nullptr;
  currentMoveAction.reset();
  currentActionDataListIndex = -1;
  playingCancelableEffects.Clear();
  // The report comes last, when the index already says idle, so a listener that calls Play from it
  // does not have its new action reset here. A pending self harm is left in place.
  onActionSequenceFinished();
}

// Unlike Stop, this leaves the index and the remaining time alone and reports nothing.
void FieldCharacterActionDirector::Clear() {
  ClearParts();
  playingEffects.Clear();
  playingCancelableEffects.Clear();
}

void FieldCharacterActionDirector::ClearParts() {
  currentMoveAction.reset();
  currentMeleeActions.clear();
  currentRangedActions.clear();
  currentActionSigns.clear();
}

Vector3 FieldCharacterActionDirector::GetMovement(float delta, Vector3 newOwnerPos, Vector3 newTargetPos) {
  if (!currentMoveAction) return Vector3::Zero;
  return currentMoveAction->GetMovement(delta, newOwnerPos, newTargetPos, OwnerCharacterData().MoveSpeedBonusRatio());
}

void FieldCharacterActionDirector::TryGetMeleeActionAttackAreaDataList(Vector3 ownerPos, Vector3 targetPos,
                                                                       AttackAreaList& areas) {
  for (auto& melee : currentMeleeActions) melee.GetAttackAreaDataListByNewPosition(ownerPos, targetPos, areas);
}

void FieldCharacterActionDirector::TryGetActionSignShapeList(Vector3 ownerPos, Vector3 targetPos,
                                                             AttackShapeList& shapes) {
  for (auto& sign : currentActionSigns) sign.TryGetAttackAreaShapeDataList(ownerPos, targetPos, shapes);
}

bool FieldCharacterActionDirector::TryDoActionSelfHarm(
    const Action<FieldCharacterController&, const MasterAction&>& func) {
  if (!selfHarmAction || currentActionSelfHarmDelay > 0) return false;
  // The exchange empties the member before the call but keeps the row alive until the call
  // returns, so the function can start another action without its self harm being lost.
  func(*ownerController, *std::exchange(selfHarmAction, nullptr));
  return true;
}

Vector3 FieldCharacterActionDirector::GetDirection(MasterActionRangedDirection directionType) const {
  switch (directionType) {
    // This uses the positions held since the action started, with their heights, while the forward
    // case reads the facing of this moment.
    case MasterActionRangedDirection::ToTarget: return (targetPosition - ownerPosition).Normalized();
    case MasterActionRangedDirection::ToMyForward: return ownerController->GetControlCharacterDirection();
  }
  return Vector3::Zero;
}

void FieldCharacterActionDirector::OnFiringBullet(FieldBulletControlParamter param) {
  if (!CanAct()) return;
  const MasterActionRanged& row = *param.masterActionData;
  PlayActionEffect(row.masterEffectId);
  // The first target and the final target are the same for the main bullet; the extra ones below
  // differ in the first.
  param.Set(PublishUniqueHitId(), GetDirection(row.directionType), targetPosition, targetPosition);
  onFiringBullet(param);
  if (!row.beRreflectAttackDirectionSkill) return;

  const float distance = Distance(param.startPosition, param.firstTargetPosition);
  // Each extra bullet heads for a point as far away as the main one's first target, but turned,
  // and keeps the real target as its second. With the target 10 away and an angle of 90, that
  // point lies 10 to the right of the start. Each gets its own hit id.
  ForEachExtraAttackAngle(OwnerCharacterData().AttackDirections(), [&](float angle) {
    const Vector3 direction = Turned(param.direction, angle);
    FieldBulletControlParamter extra = param;
    extra.Set(PublishUniqueHitId(), direction, param.startPosition + direction * distance, targetPosition);
    onFiringBullet(extra);
  });
}

void FieldCharacterActionDirector::PlayActionEffect(int masterEffectId) {
  if (masterEffectId <= 0) return;
  // Only an effect that was really played is registered.
  if (const auto effect = ownerController->GetControlCharacter()->PlayAttachedEffect(masterEffectId))
    RegisterActionEffect(effect);
}

// Stop clears the cancelable list alone, so this choice decides whether an effect ends with its
// sequence.
void FieldCharacterActionDirector::RegisterActionEffect(const Ref<EffectObject>& effect) {
  (effect->IsCancelable() ? playingCancelableEffects : playingEffects).Add(effect);
}

// Separate from OnUpdate, so effects can run on while the owner cannot act or no action plays.
void FieldCharacterActionDirector::UpdateEffects(float delta) {
  playingEffects.OnUpdate(delta);
  playingCancelableEffects.OnUpdate(delta);
}

// Only effects are paused here. The action's own times stand still only if OnUpdate is not called.
void FieldCharacterActionDirector::Pause() {
  playingEffects.Pause();
  playingCancelableEffects.Pause();
}

void FieldCharacterActionDirector::Resume() {
  playingEffects.Resume();
  playingCancelableEffects.Resume();
}

void FieldCharacterActionDirector::ChangeGameSpeed(float speed) {
  playingEffects.ChangeGameSpeed(speed);
  playingCancelableEffects.ChangeGameSpeed(speed);
}

}  // namespace field
