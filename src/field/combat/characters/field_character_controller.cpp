/*
 * Turns one character's timers, hits and attacks into changes of its body, its data and its UI.
 * The caller binds a body first, then `SetUp` builds an action director for the floor and `Reset`
 * throws it away again. In between, `OnUpdate` drives the frame: death is noticed first, timers
 * run next for the living, the subclass then decides in `OnUpdateState`, and the attack is
 * advanced last. Hits and heals arrive between those steps and change `characterData`, which the
 * next update reads to find out whether the character has died. `state` links the parts: a running
 * sequence is cancelled as soon as it is no longer `Attack`.
 */
#include "field/combat/characters/field_character_controller.h"

#include <algorithm>

#include "data/master/master_loader.h"
#include "data/master/rows/actions.h"
#include "data/master/rows/game_parameter.h"
#include "data/rules/characters/field_character_data.h"
#include "engine/core/random.h"
#include "engine/core/trace.h"
#include "engine/navigation/nav_area.h"
#include "engine/physics/physics.h"
#include "field/combat/actions/field_character_action_director.h"
#include "field/combat/areas/field_element_ball_controller.h"
#include "field/run/field_floor_parameter.h"
#include "field/run/worldui/field_character_ui_controller.h"
#include "frame/utility/list_array_utility.h"

namespace field {
namespace {

// Tag of the colliders that stop a knockback; whatever else the ray meets in `UpdateKnockback` is
// passed over.
constexpr std::string_view DoorTag = "FieldDoor";
/// A knockback's speed per unit of power, which carries the character that far in `KnockbackTime`.
constexpr float KnockbackSpeedPerPower = 10;
// `FollowAction` asks for this turn again on each frame it steers the body, so it must stay short
// for the body to keep up with a moving target.
constexpr float ActionTurnSeconds = 0.05f;
// Upper end of the random time added to a barrier wait, so that characters with the same skills do
// not raise theirs in step.
constexpr float BarrierWaitFluctuation = 5;
// Lower limit of a wait, needed because the reduction per skill can exceed the whole span.
constexpr float MinBarrierWait = 1;

}  // namespace

FieldCharacterController::FieldCharacterController(std::shared_ptr<const FieldFloorParameter> floorParameter)
    : floorParameter(std::move(floorParameter)) {}

// Defined here because the header only forward-declares `FieldCharacterActionDirector`, and a
// `unique_ptr` needs the complete type to delete it.
FieldCharacterController::~FieldCharacterController() = default;

// The order matters: `DrawNextBarrierWait` reads both `characterData`, set by `TakeBody`, and the
// barrier spans loaded from the game parameters. `InitInternal` comes last so that the subclass
// finds all of it in place.
void FieldCharacterController::Init(Ref<FieldCharacter> character, Ref<IFieldLandmarkController> landmarks,
                                    Ref<FieldObjectUIContainer> uiContainer, FireBulletFunc onFireBullet,
                                    SpawnDamageFloorFunc spawnDamageFloor,
                                    RegisterIndependentActionFunc registerIndependentAction) {
  landmarkController = landmarks;
  TakeBody(character, std::move(onFireBullet), std::move(spawnDamageFloor), std::move(registerIndependentAction));
  const auto parameter = MasterLoader::LoadGameParameter();
  skillBarrierDuration = parameter->SkillBarrierDuration;
  skillBarrierSpan = parameter->SkillBarrierSpan;
  skillBarrierReduceSpan = parameter->SkillBarrierReduceSpan;
  nextBarrierWaitTime = DrawNextBarrierWait();
  InitInternal(uiContainer);
}

void FieldCharacterController::InitBodyOnly(Ref<FieldCharacter> character, Ref<FieldObjectUIContainer> uiContainer,
                                            FireBulletFunc onFireBullet, SpawnDamageFloorFunc spawnDamageFloor,
                                            RegisterIndependentActionFunc registerIndependentAction) {
  TakeBody(character, std::move(onFireBullet), std::move(spawnDamageFloor), std::move(registerIndependentAction));
  InitInternal(uiContainer);
}

// The data is held by its own shared pointer, apart from the body, which is why it can outlive
// `controlCharacter`. The callbacks are kept as members because `SetUp` hands them to a new
// director on each call.
void FieldCharacterController::TakeBody(Ref<FieldCharacter> character, FireBulletFunc onFireBullet,
                                        SpawnDamageFloorFunc spawnDamageFloor,
                                        RegisterIndependentActionFunc registerIndependentAction) {
  controlCharacter = character;
  characterData = character->CharacterData();
  onFireBulletCallback = std::move(onFireBullet);
  spawnDamageFloorFunc = std::move(spawnDamageFloor);
  registerIndependentActionFunc = std::move(registerIndependentAction);
}

void FieldCharacterController::InitUIController(Ref<FieldCharacterUIController> controller,
                                                Ref<FieldObjectUIContainer> uiContainer) {
  characterUIController = controller;
  controller->Init(uiContainer, controlCharacter->GetCenterPointObject(), controlCharacter->GetTopPointObject(),
                   controlCharacter->GetNode());
}

void FieldCharacterController::CreateHpGauge() {
  if (characterUIController) characterUIController->CreateHpGauge(characterData->GetHp(), characterData->GetMaxHp());
}

void FieldCharacterController::RefreshHpGauge() {
  if (characterUIController) characterUIController->ChangeHp(characterData->GetHp(), characterData->GetMaxHp());
}

void FieldCharacterController::ShowScrollText(const OptionalText& uiParam) {
  if (uiParam && characterUIController) characterUIController->ShowTextScroll(*uiParam);
}

void FieldCharacterController::CreateElementBalls() {
  elementBallController = FieldElementBallController::Create(*this);
}

// Needs a bound body, since the sequences and limits come from `characterData`. It does not touch
// `state`, `knockbackDuration` or `hitCooldowns`; those are cleared by `Reset`.
void FieldCharacterController::SetUp() {
  actionSequenceList.clear();
  for (const int id : characterData->GetMasterActionSequenceIds()) {
    // Ids without a master row are skipped, so an index into this list is not always an index into
    // the id list. With ids 10, 11 and 12 and no row for 11, index 1 is sequence 12.
    if (auto sequence = MasterLoader::FindActionSequence(id)) actionSequenceList.push_back(std::move(sequence));
  }
  // The lambdas capture `this`, which is sound because this object owns the director and drops it
  // in `Reset` and `Destroy`.
  actionDirector = std::make_unique<FieldCharacterActionDirector>(
      *this, landmarkController, actionSequenceList, characterData->GetActionSequenceLimitCount(),
      [this](const MasterAction& action) { OnCurrentActionStart(action); },
      [this] { OnCurrentActionSequenceFinished(); }, onFireBulletCallback,
      [this](MasterActionMotion motion) {
        controlCharacter->Attack(static_cast<int>(motion), FieldCharacter::BlendTime, nullptr);
      },
      spawnDamageFloorFunc, registerIndependentActionFunc);
  currentActionSequence = nullptr;
  isControlable = true;
  freezeRemainTime = 0;
  knockbackPower = 0;
  // Comes last, as it moves `state` straight to `Annihilation` for a character whose HP is already
  // gone.
  if (characterData->IsDead()) AlreadyDeadProcess();
}

void FieldCharacterController::OnUpdate(float delta, const CharacterList& postTargets) {
  if (!controlCharacter) return;
  if (elementBallController) elementBallController->OnUpdate(delta);
  UpdateDeadState(delta);
  // Checked after `UpdateDeadState`, so a character that dies in this frame no longer has its
  // timers advanced. They stand still while it is dead.
  if (!IsDeadState()) {
    UpdateInvincibility(delta);
    UpdateStatusConditions(delta);
    UpdateKnockback(delta);
    UpdateHitCooldowns(delta);
  }
  // Also called for the dead, so a subclass must check the state itself before it lets the
  // character act.
  OnUpdateState(delta, postTargets);
  // Runs after the subclass has decided, so that an attack it has just left is cancelled in the
  // same frame.
  UpdateAttackState(delta, postTargets);
}

// The state check makes `Die` run once per death, although the body goes on reporting that it is
// dead.
void FieldCharacterController::UpdateDeadState(float) {
  if (!IsDeadState() && controlCharacter && controlCharacter->IsDead()) Die();
}

void FieldCharacterController::UpdatePartyInfo() {
  UpdateMovementSpeed();
  UpdateAttackSpeedRatio();
  ChangeActionSequenceLimitCount(characterData->GetActionSequenceLimitCount());
  RefreshHpGauge();
  // The water bit is removed first and added back only with the skill, so losing the skill also
  // takes effect. The other area bits stay as they were.
  const int dryAreas = controlCharacter->GetWalkableNavArea() & ~NavAreaMask::Water;
  controlCharacter->SetWalkableNavArea(characterData->HasWaterSurfaceMovementSkill() ? dryAreas | NavAreaMask::Water
                                                                                     : dryAreas);
  if (characterData->AttackUniqueSkillsCountBarrier() > 0) {
    // Taking the smaller value lets a new skill shorten the current wait but never lengthen it:
    // with 30 left and a draw of 12 it becomes 12, with 4 left it stays 4.
    nextBarrierWaitTime = std::min(nextBarrierWaitTime, DrawNextBarrierWait());
  }
  if (elementBallController) elementBallController->UpdateParam(*characterData);
}

void FieldCharacterController::Save() { controlCharacter->Save(); }

void FieldCharacterController::Pause() {
  if (controlCharacter) controlCharacter->Pause();
  if (actionDirector) actionDirector->Pause();
}

void FieldCharacterController::Resume() {
  if (controlCharacter) controlCharacter->Resume();
  if (actionDirector) actionDirector->Resume();
}

void FieldCharacterController::ChangeGameSpeed(float speed) {
  if (controlCharacter) controlCharacter->ChangeGameSpeed(speed);
  if (actionDirector) actionDirector->ChangeGameSpeed(speed);
}

// Leaves the character idle and without a director until the next `SetUp`. The speed is
// recalculated after the conditions are cleared, so that it no longer reflects them. The body, the
// UI and the barrier timers are kept.
void FieldCharacterController::Reset() {
  ClearAllStatusCondition();
  UpdateMovementSpeed();
  target = nullptr;
  isControlable = false;
  state = State::Idle;
  knockbackDuration = 0;
  freezeRemainTime = 0;
  invincibleRemainingTime = 0;
  DropActionDirector();
  hitCooldowns.clear();
}

// Once `controlCharacter` is null, `OnUpdate` returns at once and the position queries give their
// defaults. The death listeners are dropped without being called, and `characterData` is
// deliberately not released here.
void FieldCharacterController::Destroy() {
  if (elementBallController) elementBallController->Destroy();
  elementBallController = nullptr;
  DropActionDirector();
  ClearAllStatusCondition();
  if (controlCharacter) controlCharacter->Destroy();
  controlCharacter = nullptr;
  isControlable = false;
  target = nullptr;
  onFireBulletCallback = nullptr;
  onDiedModelCallback.Clear();
  onInvisibleModelCallback.Clear();
  state = State::Idle;
}

// Forgets the waiting attack callback, so a sequence cut off by `Reset` or `Destroy` cannot report
// its end to a later floor.
void FieldCharacterController::DropActionDirector() {
  if (actionDirector) actionDirector->Clear();
  actionDirector.reset();
  currentActionSequence = nullptr;
  attackCycleCompletedCalback = nullptr;
}

int FieldCharacterController::GetUniqueObjectId() const {
  return controlCharacter ? controlCharacter->UniqueObjectId() : 0;
}

float FieldCharacterController::GetRemainingHpRatio() const {
  return controlCharacter ? characterData->RemainHpRatio() : 0;
}

Vector3 FieldCharacterController::GetControlCharacterPosition() const {
  return controlCharacter ? controlCharacter->Position() : Vector3::Zero;
}

Vector3 FieldCharacterController::GetControlCharacterCenterPosition() const {
  return controlCharacter ? controlCharacter->GetCenterTransform()->Position() : Vector3::Zero;
}

Vector3 FieldCharacterController::GetControlCharacterDirection() const {
  return controlCharacter ? controlCharacter->GetNode().Forward() : Vector3::Zero;
}

Quaternion FieldCharacterController::GetControlCharacterRotation() const {
  return controlCharacter ? controlCharacter->GetNode().Rotation() : Quaternion::Identity;
}

Vector3 FieldCharacterController::GetControlCharacterSpawnPosition() const {
  return controlCharacter ? controlCharacter->SpawnPosition() : Vector3::Zero;
}

Quaternion FieldCharacterController::GetControlCharacterSpawnRotation() const {
  return controlCharacter ? controlCharacter->SpawnRotation() : Quaternion::Identity;
}

float FieldCharacterController::GetControlCharacterAgentRadius() const {
  return controlCharacter ? controlCharacter->GetAgentCollisionSize() : 0;
}

float FieldCharacterController::GetControlCharacterHitRadius() const {
  return controlCharacter ? controlCharacter->GetHitCollisionSize() : 0;
}

// Unlike the queries above, this and the two collision calls below do not check for a body, so one
// must be bound.
void FieldCharacterController::RegisterTriggerCallbacks(TriggerFunc enter, TriggerFunc exit) {
  controlCharacter->RegisterCallbacks(std::move(enter), std::move(exit));
}

void FieldCharacterController::ResetCollisionCounter() { controlCharacter->ResetCollisionCounter(); }

void FieldCharacterController::DetectCollisionsAlreadyInRange() { controlCharacter->DetectCollisionsAlreadyInRange(); }

// Looks at the HP as well as the state, because a lethal hit empties the HP before
// `UpdateDeadState` changes the state. The body is tested before the data, which is still null on
// a controller that was never bound.
bool FieldCharacterController::IsUnableToBattle() const {
  return IsDeadState() || !controlCharacter || characterData->IsDead();
}

// Counts down two separate protections: the plain invincibility, and the barrier, which is raised
// again and again by a skill.
void FieldCharacterController::UpdateInvincibility(float delta) {
  if (invincibleRemainingTime > 0) invincibleRemainingTime -= delta;
  if (barrierRemainingTime > 0) {
    barrierRemainingTime -= delta;
    // While the barrier is up the next wait does not run, so a full cycle is the duration plus the
    // wait: with a duration of 2 and a wait of 30, about 32 seconds.
    if (barrierRemainingTime > 0) return;
    controlCharacter->HideBarrier();
  }

  // Outside battle or without the skill the wait is frozen, not reset. A barrier that is already
  // up still runs out, because that is handled above.
  if (!isInBattle || characterData->AttackUniqueSkillsCountBarrier() <= 0) return;
  if (nextBarrierWaitTime > 0) nextBarrierWaitTime -= delta;
  if (nextBarrierWaitTime > 0) return;
  barrierRemainingTime = skillBarrierDuration;
  nextBarrierWaitTime = DrawNextBarrierWait();
  controlCharacter->ShowBarrier();
}

// The first skill gives the plain span and each further one takes `skillBarrierReduceSpan` off it.
// With a span of 30 and a reduction of 5, one skill waits 30 to 35 seconds and three wait 20 to
// 25. Eight would give -5 to 0, which is raised to `MinBarrierWait`.
float FieldCharacterController::DrawNextBarrierWait() const {
  const int skills = characterData->AttackUniqueSkillsCountBarrier();
  // Without this, zero skills would count as -1 in the formula below and lengthen the wait.
  if (skills <= 0) return skillBarrierSpan;
  const float saved = skillBarrierReduceSpan * static_cast<float>(skills - 1);
  return std::max(Random::Range(0.0f, BarrierWaitFluctuation) + skillBarrierSpan - saved, MinBarrierWait);
}

void FieldCharacterController::CancelMove() { controlCharacter->ClearAgentDestination(); }

void FieldCharacterController::Sleep() {
  CancelAttack();
  CancelMove();
}

void FieldCharacterController::Rotate(const Quaternion& rotation, float duration, Action<> onFinished) {
  controlCharacter->LookAt(rotation, duration, std::move(onFinished));
}

void FieldCharacterController::LookAtTarget(float duration) {
  if (target) controlCharacter->LookAt(target->Position(), duration);
}

// A new push replaces the one in progress instead of adding to it, while a power of zero or less
// leaves it running. Power 3 gives 30 units per second for 0.1 seconds, so about 3 units. That
// holds for a `direction` of length 1, as the step is scaled by it.
void FieldCharacterController::Knockback(Vector3 direction, float power) {
  if (power <= 0) return;
  knockbackDuration = KnockbackTime;
  knockbackDirection = direction;
  knockbackPower = power * KnockbackSpeedPerPower;
}

// Moves by whole frames, so the distance can overshoot a little: at 0.04 seconds per frame the
// push lasts three frames, 0.12 seconds, and power 3 covers about 3.6 units.
void FieldCharacterController::UpdateKnockback(float delta) {
  if (knockbackDuration <= 0) return;
  knockbackDuration -= delta;
  const Vector3 position = controlCharacter->Position();
  const float distance = knockbackPower * delta;
  Vector3 step = knockbackDirection * distance;
  // The ray is just as long as this frame's step, so a door farther away is met in a later frame.
  for (const RaycastHit& hit : Physics::RaycastAll(position, knockbackDirection, distance)) {
    if (hit.collider->GetNode().Tag() != DoorTag) continue;
    const Vector3 toDoor = hit.point - position;
    // Stops one agent radius short of the door, so that the body does not sink into it. With the
    // door 0.8 away and a radius of 0.5 the step is 0.3; with the door 0.3 away it is 0.2
    // backwards.
    step = toDoor - toDoor.Normalized() * GetControlCharacterAgentRadius();
    knockbackDuration = 0;
    break;
  }
  MoveOffset(step);
  // Drops the walking destination, so that the agent does not walk against the push.
  CancelMove();
}

// Each axis is limited on its own, so a slanting move slides along the edge instead of stopping.
// `FollowAction` uses this too, so an action that carries the body over the edge also ends a
// knockback.
void FieldCharacterController::MoveOffset(Vector3 step) {
  const auto keepWithin = [this](float from, float& offset, float min, float max) {
    const float to = from + offset;
    if (to >= min && to <= max) return;
    // Shortens the offset so that it ends on the edge: from 9 with an offset of 3 and a maximum of
    // 10 it becomes 1. A body that is already outside is brought back in.
    offset = (to < min ? min : max) - from;
    knockbackDuration = 0;
  };
  const Vector3 position = controlCharacter->Position();
  keepWithin(position.x, step.x, floorParameter->GetFieldSizeMinX(), floorParameter->GetFieldSizeMaxX());
  keepWithin(position.z, step.z, floorParameter->GetFieldSizeMinZ(), floorParameter->GetFieldSizeMaxZ());
  controlCharacter->MoveOffset(step);
}

// There are two sides, enemies and everyone else, so the character is an opponent when exactly one
// of the two is an enemy.
bool FieldCharacterController::IsTargetCharacterType(const FieldCharacter& character) const {
  return (character.GetCharacterType() == FieldCharacterType::Enemy) != IsEnemy();
}

float FieldCharacterController::DistanceTo(const FieldCharacter& character) const {
  return Distance(controlCharacter->Position(), character.Position());
}

void FieldCharacterController::ResearchTarget(const CharacterList& postTargets) {
  if (!target || target->IsDead()) SearchTarget(postTargets);
}

// Without a target this is the last stored place, so an action whose target has vanished keeps
// aiming where it was.
Vector3 FieldCharacterController::GetAttackPosition() const {
  return target ? target->Position() : attackTargetPosition;
}

// With no target the attack aims one step straight ahead. A callback still waiting from an earlier
// attack is replaced without being run.
void FieldCharacterController::AttackExe(int actionSequenceIndex, int actionIndex, Action<> onAttackCompleted) {
  attackTargetPosition = target ? target->Position() : GetControlCharacterPosition() + GetControlCharacterDirection();
  attackCycleCompletedCalback = std::move(onAttackCompleted);
  state = State::Attack;
  // The callback must be stored before this point, because finishing at once is what runs it.
  if (!actionDirector || actionSequenceList.empty()) return OnCurrentActionSequenceFinished();

  const bool isListed = !ListArrayUtility::IsIndexOutOfRange(actionSequenceList, actionSequenceIndex);
  // An index outside the list falls back to the first sequence; the list is known not to be empty
  // here. `actionIndex` is passed on as given.
  const int played = isListed ? actionSequenceIndex : 0;
  // Set before `Play`, since the finish callback clears it. Set afterwards, a sequence that ended
  // inside `Play` would look as if it were still running.
  currentActionSequence = actionSequenceList[played];
  actionDirector->Play(played, actionIndex);
}

void FieldCharacterController::PlayActionSequence(int actionSequenceIndex, int actionIndex,
                                                  Action<> onAttackCompleted) {
  AttackExe(actionSequenceIndex, actionIndex, std::move(onAttackCompleted));
}

// Leaves `state` alone, so the caller decides what the character does next.
void FieldCharacterController::CancelAttack() {
  if (actionDirector) actionDirector->Stop();
  currentActionSequence = nullptr;
}

// The sequence is cleared before the callback runs, so that a callback which calls `AttackExe`
// keeps the sequence it has just started.
void FieldCharacterController::OnCurrentActionSequenceFinished() {
  currentActionSequence = nullptr;
  attackCycleCompletedCalback.Take()();
}

void FieldCharacterController::UpdateAttackState(float delta, const CharacterList& postTargets) {
  if (currentActionSequence && state != State::Attack) CancelAttack();
  // There is no director before the first `SetUp`, nor between `Reset` and the next one.
  if (!actionDirector) return;
  if (!IsDeadState()) {
    // The director receives the search as a function, so it can replace a lost target in the
    // middle of a sequence.
    actionDirector->OnUpdate(delta, postTargets, [this](const CharacterList& units) { ResearchTarget(units); });
    FollowAction(delta);
  }
  // Outside the check above, so effects already begun go on after the character's death.
  actionDirector->UpdateEffects(delta);
}

/// Moves and turns the body as the current action asks.
void FieldCharacterController::FollowAction(float delta) {
  // A moving action takes precedence: it also sets the facing, so the turn toward the target
  // applies only to actions that stand still.
  const bool moves = actionDirector->HasMoveAction();
  if (!moves && !actionDirector->NeedToLookAtTarget()) return;
  // Refreshed each time while a target exists, so that the last place is remembered if the target
  // is lost. Without one it is assigned to itself.
  attackTargetPosition = GetAttackPosition();
  if (!moves) return controlCharacter->LookAt(attackTargetPosition, ActionTurnSeconds);

  // The action now moves the body, and a walking destination left over would pull it elsewhere.
  CancelMove();
  const Vector3 offset = actionDirector->GetMovement(delta, controlCharacter->Position(), attackTargetPosition);
  MoveOffset(offset);
  // Faces the way of travel, not the target. `MoveOffset` limits its own copy, so at the floor's
  // edge the body still faces where the action wanted to go.
  controlCharacter->LookAt(controlCharacter->Position() + offset, ActionTurnSeconds);
}

int FieldCharacterController::GetActionListCount(int sequenceIndex) const {
  const auto sequence = ListArrayUtility::TryGetValue(actionSequenceList, sequenceIndex);
  return sequence ? static_cast<int>(sequence->masterActionIds.size()) : -1;
}

// Nothing is remembered without a director; `SetUp` reads the count from `characterData` when it
// builds one.
void FieldCharacterController::ChangeActionSequenceLimitCount(int count) {
  if (actionDirector) actionDirector->SetActionSequenceLimitCount(count);
}

void FieldCharacterController::UpdateAttackSpeedRatio() {
  controlCharacter->ChangeAttackSpeedRatio(characterData->AttackSpeedBonusRatio());
}

void FieldCharacterController::TryGetMeleeAttackAreaDataList(AttackAreaList& areas) {
  if (!isInBattle || !actionDirector) return;
  actionDirector->TryGetMeleeActionAttackAreaDataList(GetControlCharacterPosition(), GetAttackPosition(), areas);
}

void FieldCharacterController::TryGetElementBallAttackAreaDataList(AttackAreaList& areas) {
  if (isInBattle && elementBallController) elementBallController->TryGetAttackAreaList(areas);
}

// Unlike the two area queries above, this one also answers outside battle.
void FieldCharacterController::TryGetAttackSignShapeList(AttackShapeList& shapes) {
  if (!actionDirector) return;
  actionDirector->TryGetActionSignShapeList(GetControlCharacterPosition(), GetAttackPosition(), shapes);
}

void FieldCharacterController::DoActionSelfHarm(const SelfHarmFunc& func) {
  if (actionDirector) actionDirector->TryDoActionSelfHarm(func);
}

// The same id may be listed more than once, and it counts as hit until the last of its entries has
// run out.
bool FieldCharacterController::IsAlreadyHit(int hitId) const {
  return std::ranges::find(hitCooldowns, hitId, &HitCooldown::uniqueHitId) != hitCooldowns.end();
}

// An entry goes in the update that brings it to zero, so a cooldown of 0 still blocks the same hit
// until the next update.
void FieldCharacterController::UpdateHitCooldowns(float delta) {
  for (HitCooldown& cooldown : hitCooldowns) cooldown.remainTime -= delta;
  std::erase_if(hitCooldowns, [](const HitCooldown& cooldown) { return cooldown.remainTime <= 0; });
}

// Checks neither invincibility nor `IsAlreadyHit`, so the caller must do so first. The damage is
// applied before the trace and the gauge, which therefore show the HP that is left. A lethal hit
// does not call `Die` here; that follows from `UpdateDeadState`.
void FieldCharacterController::Hit(const FieldCharacterHitParameter& param, const OptionalText& uiParam) {
  hitCooldowns.push_back({param.uniqueHitId, param.sameHitCooldownTime});
  characterData->ApplyDamage(param.amount);
  TraceHit("hit", param.isCritical ? "critical" : "plain", param.amount);
  Knockback(param.hitDirection, param.knockbackPower);
  ApplyConditions(param);
  if (uiParam && characterUIController) characterUIController->ShowTextDamage(*uiParam);
  RefreshHpGauge();
  if (!characterData->IsDead()) Damage();
}

// Does no damage but still records the cooldown, so that the same hit is not judged again on every
// frame of contact.
void FieldCharacterController::Invalid(int uniqueHitId, float hitCooldown, const FieldCharacterUITextInfo& uiParam) {
  hitCooldowns.push_back({uniqueHitId, hitCooldown});
  ShowScrollText(uiParam);
}

void FieldCharacterController::Avoid(int uniqueHitId, float hitCooldown, const FieldCharacterUITextInfo& uiParam) {
  TraceHit("hit", "missed", 0);
  Invalid(uniqueHitId, hitCooldown, uiParam);
}

// Writes id, kind, amount, remaining HP and the ground position without the height, for example `7
// critical 25 hp 75 at 1.500 -2.000`.
void FieldCharacterController::TraceHit(std::string_view event, std::string_view kind, int amount) const {
  const Vector3 at = GetControlCharacterPosition();
  Trace::Write(event, "{} {} {} hp {} at {:.3f} {:.3f}", GetUniqueObjectId(), kind, amount, characterData->GetHp(),
               at.x, at.z);
}

void FieldCharacterController::Heal(int amount, const OptionalText& uiParam) {
  if (characterData->IsDead()) return;
  characterData->Heal(amount);
  ShowHealUI(uiParam);
}

void FieldCharacterController::ShowHealUI(const OptionalText& uiParam) {
  ShowScrollText(uiParam);
  RefreshHpGauge();
}

// Changes neither the HP nor `state`; the caller must see to those. The longer protection wins:
// with 3 seconds left and 2 granted, 3 remain.
void FieldCharacterController::RecoverFromDefeat() {
  ClearAllStatusCondition();
  UpdateMovementSpeed();
  invincibleRemainingTime =
      std::max(MasterLoader::LoadGameParameter()->InvincibleDurationAfterResurrection(), invincibleRemainingTime);
}

// The first of two stages: `Dead` while the death motion plays, then `Annihilation` once it has
// ended. The attack is cancelled before the state is set, so that a state chosen by its callback
// cannot overwrite `Dead`. The target is cleared last, so the death listeners can still read it.
void FieldCharacterController::Die() {
  ClearAllStatusCondition();
  UpdateMovementSpeed();
  CancelAttack();
  state = State::Dead;
  TraceHit("kill", IsEnemy() ? "enemy" : IsPlayer() ? "hero" : "ally", 0);
  CancelMove();
  controlCharacter->Die(FieldCharacter::BlendTime, Bind(&FieldCharacterController::OnDeathMotionCompleted));
  onDiedModelCallback();
  if (characterUIController) characterUIController->Die();
  target = nullptr;
}

void FieldCharacterController::OnDeathMotionCompleted() {
  // The body may have been destroyed while the motion was still playing.
  if (!controlCharacter) return;
  // Listeners run while the model is still shown and the state is still `Dead`.
  onInvisibleModelCallback();
  controlCharacter->HideModel();
  state = State::Annihilation;
}

// Skips the `Dead` stage: the model is hidden without waiting for the motion, and no kill is
// traced. The death listeners are told, but not those waiting for the model to vanish.
void FieldCharacterController::AlreadyDeadProcess() {
  controlCharacter->Die(FieldCharacter::BlendTime, nullptr);
  controlCharacter->HideModel();
  if (characterUIController) characterUIController->Destroy();
  onDiedModelCallback();
  state = State::Annihilation;
}

}  // namespace field
