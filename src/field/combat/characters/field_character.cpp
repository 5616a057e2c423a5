/*
 * Joins a character's data, its model and its navigation agent into one body that a controller can
 * order about. Initialization stores the data, lets the subclass provide the model, and then finds
 * the agent and collider and applies the speeds, which needs both data and model. SetUp then
 * places the body for a floor and lets OnUpdate through. Turns and hit flashes are only recorded
 * when ordered, and OnUpdate plays them out frame by frame. Pause and Reset suspend or clear that
 * running state.
 */
#include "field/combat/characters/field_character.h"

#include "data/master/rows/effects.h"
#include "data/rules/characters/field_character_data.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"
#include "field/run/bodies/models/character_model.h"
#include "frame/effects/effect_object.h"
#include "frame/effects/effect_pools.h"

namespace field {
namespace {

constexpr float StickTurnSeconds = 0.1f;

// Squeezes the model in x and z while it stretches in y.
constexpr Vector3 DamagePunch{-0.25f, 0.3f, -0.25f};
constexpr float DamagePunchSeconds = 1;
constexpr int DamagePunchVibrato = 6;
constexpr float DamageRimPower = 3;

}  // namespace

std::string FieldCharacter::GetNavAgentAssetPath(FieldCharacterType type) {
  if (type == FieldCharacterType::Enemy) return std::string(EnemyAgentPath);
  return std::string(type == FieldCharacterType::Ally ? AllyAgentPath : PlayerAgentPath);
}

// The parameter is a copy because the coroutine reads it again after the wait, when a caller's
// object might be gone.
Routine FieldCharacter::InitAsync(FieldCharacterInitData initData) {
  PreInit(initData.charaData);
  co_await InitAsyncInternal(initData);
  PostInit(initData);
}

void FieldCharacter::InitSync(const FieldCharacterInitData& initData) {
  PreInit(initData.charaData);
  InitSyncInternal(initData);
  PostInit(initData);
}

void FieldCharacter::PostInit(const FieldCharacterInitData& initData) {
  agent = GetComponent<NavMeshAgent>();
  collision = GetComponent<Collider>();
  collision->OnTriggerEnter().Add(Bind(&FieldCharacter::OnTriggerEnter));
  collision->OnTriggerExit().Add(Bind(&FieldCharacter::OnTriggerExit));

  // Must be set before ChangeMovementSpeed, which divides by it to find the pace of the run
  // motion.
  defaultMovingSpeed = characterData->GetOriginMovementSpeed();
  ChangeMovementSpeed(characterData->GetMovementSpeed());
  SetAgentPriority(initData.navAgentPriproty);
  ChangeStoppingDistance(initData.navAgentStoppingDistance);
  if (characterData->HasWaterSurfaceMovementSkill()) AddWalkableNavArea(NavAreaMask::Water);
  ChangeAttackSpeedRatio(characterData->AttackSpeedBonusRatio());
  isDestroied = false;
  uniqueObjectId = initData.uniqueObjectId;
}

// The node is placed before the agent is enabled, so the agent starts from the stored position.
// OnUpdate does nothing until the flag at the end is set.
void FieldCharacter::SetUp() {
  GetNode().SetPosition(characterData->Position());
  GetNode().SetRotation(characterData->Rotation());
  EnableAgent();
  SetUpInternal();
  isAlreadySetUp = true;
}

void FieldCharacter::OnUpdate(float delta) {
  if (!isAlreadySetUp || isDestroied || isPaused) return;
  UpdateRotation();
  UpdateWarp(delta);
  if (startWarpEffect) startWarpEffect->OnUpdate(delta);
  if (endWarpEffect) endWarpEffect->OnUpdate(delta);
  UpdateDamageFlash(delta);
}

void FieldCharacter::Save() {
  characterData->SetPosition(Position());
  characterData->SetRotation(GetNode().Rotation());
}

void FieldCharacter::Pause() {
  // A second pause would read the stop that the first one made and store it as the agent's own
  // state, and Resume would then leave the agent standing.
  if (isPaused) return;
  if (agent->IsOnNavMesh()) {
    agentStopped = agent->IsStopped();
    agent->SetStopped(true);
  }
  OnPause();
  isPaused = true;
}

void FieldCharacter::Resume() {
  // Runs even when nothing was paused, as when Reset calls this. The agent's stop flag is given
  // back only after a real pause, so isPaused is cleared last.
  OnResume();
  // Also off the mesh: an agent that was switched off during the pause must not wake up stopped.
  if (isPaused && agent->IsStopped()) agent->SetStopped(agentStopped);
  isPaused = false;
}

void FieldCharacter::ChangeGameSpeed(float speed) {
  // Zero and negative speeds are ignored and the previous speed stays; standing still is the job
  // of Pause.
  if (speed > 0) gameSpeed = speed;
}

void FieldCharacter::Reset() {
  // The tween goes first, or it could overwrite the scale restored on the next line. That scale is
  // known only if RestScale has been called before.
  damageTween.Kill();
  if (restScale) ModelNode().SetLocalScale(*restScale);
  ResetCollisionCounter();
  Resume();
  OnHitCollision();
  OnAgentCollision();
  DisableAgent();
  GetCharacterModel()->Idle(BlendTime, nullptr);
  if (startWarpEffect) startWarpEffect->Stop();
  if (endWarpEffect) endWarpEffect->Stop();
  warpState = WarpState::None;
  gameSpeed = 1;
  rotationElapsedTime = 0;
  rotationDuration = 1;
  isRotating = false;
}

void FieldCharacter::Destroy() {
  if (isDestroied) return;
  damageTween.Kill();
  if (startWarpEffect) startWarpEffect->Destroy();
  if (endWarpEffect) endWarpEffect->Destroy();
  GetNode().Destroy();
  isDestroied = true;
}

bool FieldCharacter::IsDead() const { return characterData->IsDead(); }

float FieldCharacter::GetDeltaTime() const { return isPaused ? 0 : Time::Delta() * gameSpeed; }

// Falls back to the origin, and the rotation below to identity, while no data has been given.
Vector3 FieldCharacter::SpawnPosition() const { return characterData ? characterData->SpawnPosition() : Vector3::Zero; }

Quaternion FieldCharacter::SpawnRotation() const {
  return characterData ? characterData->SpawnRotation() : Quaternion::Identity;
}

Node& FieldCharacter::ModelNode() const { return GetCharacterModel()->GetNode(); }

Vector3 FieldCharacter::RestScale() {
  // Recorded on the first call and kept from then on, so that call has to come before anything
  // changes the model's scale.
  if (!restScale) restScale = ModelNode().LocalScale();
  return *restScale;
}

Ref<Node> FieldCharacter::GetActionPoint(AssetModelActionPointType type) const {
  return GetCharacterModel()->GetActionPoint(type);
}

Ref<Node> FieldCharacter::GetTopTransform() const { return GetActionPoint(AssetModelActionPointType::Top); }

Ref<Node> FieldCharacter::GetCenterTransform() const { return GetActionPoint(AssetModelActionPointType::Center); }

void FieldCharacter::AttachEffect(EffectObject& effect) const {
  effect.Attach(*GetActionPoint(effect.MasterEffect()->displayPoint));
}

Ref<EffectObject> FieldCharacter::PlayAttachedEffect(int masterEffectId) const {
  const Ref<EffectObject> effect = EffectPools::Instance()->ReleaseBattleEffect(masterEffectId);
  if (!effect) return nullptr;
  AttachEffect(*effect);
  effect->Play();
  return effect;
}

// Clears the caller's reference, so a second call does nothing. Without a pool instance the effect
// is merely stopped and let go.
void FieldCharacter::ReturnEffect(Ref<EffectObject>& effect) {
  if (!effect) return;
  effect->Stop();
  if (const auto pools = EffectPools::Instance()) pools->Retain(effect);
  effect = nullptr;
}

void FieldCharacter::Run(float) {
  if (GetCharacterModel()->IsRunning()) return;
  GetCharacterModel()->Run(BlendTime, nullptr);
  // The hook runs only when the motion really changes, not on every frame of running; Idle and
  // Appeal work the same way.
  OnTriggerRun();
}

void FieldCharacter::Idle(float) {
  if (GetCharacterModel()->IsIdling()) return;
  GetCharacterModel()->Idle(BlendTime, nullptr);
  OnTriggerIdle();
}

void FieldCharacter::Appeal(float) {
  if (GetCharacterModel()->IsAppealing()) return;
  GetCharacterModel()->Appeal(BlendTime, nullptr);
  OnTriggerAppeal();
}

void FieldCharacter::OnTriggerAppeal() { LookAt(Quaternion::LookRotation(Vector3::Back), 0); }

void FieldCharacter::Attack(int attackIndex, float blendTime, Action<> onMotionCompleted) {
  GetCharacterModel()->Attack(attackIndex, blendTime, std::move(onMotionCompleted));
}

void FieldCharacter::Die(float blendTime, Action<> onMotionCompleted) {
  // Done before the motion starts, so the body can no longer be hit or walk while it is still
  // falling.
  SetPresent(false);
  GetCharacterModel()->Die(blendTime, std::move(onMotionCompleted));
  OnTriggerDie();
}

void FieldCharacter::Resurrect(float blendTime, Action<> onMotionCompleted) {
  SetPresent(true);
  GetCharacterModel()->Idle(blendTime, std::move(onMotionCompleted));
}

// Switches the model's hit collision, the agent's collider and the agent together, so Die and
// Resurrect stay exact opposites here.
void FieldCharacter::SetPresent(bool present) {
  present ? OnHitCollision() : OffHitCollision();
  collision->SetEnabled(present);
  agent->SetEnabled(present);
}

void FieldCharacter::SetMovementSpeedRatio(float ratio) { GetCharacterModel()->SetMoveSpeedRatio(ratio); }

void FieldCharacter::ChangeAttackSpeedRatio(float ratio) { GetCharacterModel()->SetAttackSpeedRatio(ratio); }

void FieldCharacter::Damage() {
  // Back to the rest scale first, or a hit during a running punch would take the deformed scale as
  // its base and the model would drift in size.
  ModelNode().SetLocalScale(RestScale());
  if (CanDamageTween()) {
    damageTween.Kill();
    damageTween = Tweens::PunchScale(ModelNode(), DamagePunch, DamagePunchSeconds, DamagePunchVibrato);
  }
  // Each hit starts the flash again at full length, even where the punch is denied.
  damagingTime = DamageDuration;
  GetCharacterModel()->SwitchRim(true);
  GetCharacterModel()->ChangeRimPower(DamageRimPower);
}

void FieldCharacter::UpdateDamageFlash(float delta) {
  if (!damagingTime) return;
  *damagingTime -= delta;
  // Fades with the share of time left: with 0.2 of 0.3 seconds remaining the power is about 0.67.
  // The clamp keeps the last step from going negative.
  GetCharacterModel()->ChangeRimPower(std::max(*damagingTime, 0.0f) / DamageDuration);
  if (*damagingTime > 0) return;
  GetCharacterModel()->SwitchRim(false);
  damagingTime.reset();
}

void FieldCharacter::EnableAgent() { agent->SetEnabled(true); }

void FieldCharacter::DisableAgent() { agent->SetEnabled(false); }

void FieldCharacter::SetAgentPriority(int priority) {
  // Does nothing until PostInit has found the agent.
  if (agent) agent->SetAvoidancePriority(priority);
}

float FieldCharacter::GetStoppingDistance() const { return agent ? agent->StoppingDistance() : 0; }

void FieldCharacter::ChangeStoppingDistance(float distance) { agent->SetStoppingDistance(distance); }

int FieldCharacter::GetWalkableNavArea() const { return agent ? agent->AreaMask() : 0; }

void FieldCharacter::SetWalkableNavArea(int mask) {
  if (agent) agent->SetAreaMask(mask);
}

Vector3 FieldCharacter::GetAgentDestination() const { return agent->Destination(); }

void FieldCharacter::SetAgentDestination(Vector3 point) { agent->SetDestination(point); }

void FieldCharacter::ClearAgentDestination() {
  if (agent->IsOnNavMesh()) agent->ResetPath();
}

bool FieldCharacter::HasAgentPath() const { return agent->HasPath(); }

bool FieldCharacter::IsArrivedAgentOfEndPathPoint() const {
  // No path and an invalid path both count as arrived, so a caller waiting for arrival is not left
  // waiting for a route that cannot be finished.
  return !agent->HasPath() || agent->IsPathInvalid() || agent->RemainingDistance() <= agent->StoppingDistance();
}

void FieldCharacter::ChangeMovementSpeed(float speed) {
  agent->SetSpeed(speed);
  // Keeps the feet in step with the ground: with an original speed of 4, moving at 5 plays the run
  // at 1.25. An original speed of 0 gives 1 instead of a division by zero.
  SetMovementSpeedRatio(defaultMovingSpeed > 0 ? speed / defaultMovingSpeed : 1);
}

void FieldCharacter::MoveOffset(Vector3 offset) { agent->Move(offset); }

void FieldCharacter::MoveInput(Vector3 direction, float power) {
  Run();
  // At speed 4, half power and a frame of 0.02 seconds the step is 0.04. The direction should have
  // length 1, or it scales the step too. While paused the frame time, and so the step, is 0.
  agent->Steer(direction * agent->Speed() * power * GetDeltaTime());
  // Called every frame, this restarts the turn from the current rotation each time. A frame of
  // 0.02 seconds then covers a fifth of the remaining angle, so the turn eases out.
  LookAt(Quaternion::LookRotation(direction), StickTurnSeconds);
}

void FieldCharacter::LookAt(const Quaternion& rotation, float duration, Action<> onRotationFinished) {
  if (!IsAlive()) return;
  targetRotation = rotation;
  // The callback of a turn that is replaced is dropped without being run.
  onRotationFinishedCallback = std::move(onRotationFinished);
  // Turns at once and runs the callback inside this call. It also keeps rotationDuration above 0,
  // which UpdateRotation divides by.
  if (duration <= 0) return FinishRotation();
  startRotation = GetNode().Rotation();
  rotationElapsedTime = 0;
  rotationDuration = duration;
  isRotating = true;
}

void FieldCharacter::LookAt(Vector3 point, float duration, Action<> onRotationFinished) {
  const Vector3 direction = (point - Position()).WithY(0).Normalized();
  // A turn already running goes on, and the new callback is neither stored nor run.
  if (direction == Vector3::Zero) return;
  LookAt(Quaternion::LookRotation(direction), duration, std::move(onRotationFinished));
}

void FieldCharacter::LookAt(const Node& node, float duration, Action<> onRotationFinished) {
  LookAt(Quaternion::LookRotation((node.Position() - Position()).Normalized()), duration,
         std::move(onRotationFinished));
}

void FieldCharacter::ResetRotation(float duration, Action<> onRotationFinished) {
  const Ref<Node> parent = GetNode().Parent();
  LookAt(Quaternion::LookRotation(parent ? parent->Forward() : Vector3::Forward), duration,
         std::move(onRotationFinished));
}

void FieldCharacter::UpdateRotation() {
  if (!isRotating) return;
  // Uses the body's own time, so a turn follows its game speed and stands still during a pause.
  rotationElapsedTime += GetDeltaTime();
  const float progress = rotationElapsedTime / rotationDuration;
  if (progress >= 1) return FinishRotation();
  GetNode().SetRotation(Slerp(startRotation, targetRotation, progress));
}

void FieldCharacter::FinishRotation() {
  GetNode().SetRotation(targetRotation);
  // Cleared before the callback runs, and the callback is taken out of its field first, so that
  // the callback may itself start a new turn with a new callback without either being wiped.
  isRotating = false;
  onRotationFinishedCallback.Take()();
}

}  // namespace field
