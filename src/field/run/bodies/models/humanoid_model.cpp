/*
 * Plays the humanoid motions for a character model. Mount places the body, adds the component,
 * initializes it and starts the idle motion. Each motion method hands its blend time and callback
 * to the one HumanoidAnimationController, and the queries ask that same controller whether a
 * motion is playing or finished. The controller exists only once Init has run, so nothing here
 * that uses it may be called earlier.
 */
#include "field/run/bodies/models/humanoid_model.h"

#include "field/combat/characters/humanoid_animation_controller.h"

namespace field {

Ref<HumanoidModel> HumanoidModel::Mount(Ref<Node> parent, Ref<Node> body) {
  body->SetParent(parent, Keep::Local);
  body->SetLocalPosition(Vector3::Zero);
  body->SetLocalRotation(Quaternion::Identity);
  const auto model = body->AddComponent<HumanoidModel>();
  // Creates the controller that Idle dereferences on the next line, so the two calls can't be
  // swapped.
  model->Init();
  model->Idle(DefaultBlendTime, nullptr);
  return model;
}

// Replaces the simple controller of the base class. It is initialized through its own type before
// it moves into the base pointer.
void HumanoidModel::InitModelAnimator(Ref<Animator> animator) {
  auto humanoid = std::make_unique<HumanoidAnimationController>();
  humanoid->Init(animator);
  modelAnimator = std::move(humanoid);
}

HumanoidAnimationController& HumanoidModel::GetHumanoidModelAnimator() const {
  // The cast needs no check because InitModelAnimator puts nothing but a
  // HumanoidAnimationController into `modelAnimator`.
  return static_cast<HumanoidAnimationController&>(*modelAnimator);
}

void HumanoidModel::Attack(int attackIndex, float blendTime, Action<> completeFunc) {
  const auto motion = HumanoidAnimationController::AttackMotion(attackIndex);
  // An index without a motion leaves the current motion playing and drops `completeFunc` without
  // calling it, so a caller must not count on the callback then.
  if (motion) GetHumanoidModelAnimator().Play(*motion, blendTime, std::move(completeFunc));
}

bool HumanoidModel::IsAttacking(int attackIndex) const {
  const auto motion = HumanoidAnimationController::AttackMotion(attackIndex);
  return motion && GetHumanoidModelAnimator().IsPlaying(*motion);
}

bool HumanoidModel::IsAttackFinished(int attackIndex) const {
  const auto motion = HumanoidAnimationController::AttackMotion(attackIndex);
  // False for an index without a motion too, which looks the same to the caller as an attack that
  // has not finished.
  return motion && GetHumanoidModelAnimator().IsFinished(*motion);
}

void HumanoidModel::Run(float blendTime, Action<> completeFunc) {
  GetHumanoidModelAnimator().Play(HumanoidMotion::Run, blendTime, std::move(completeFunc));
}

void HumanoidModel::Idle(float blendTime, Action<> completeFunc) {
  GetHumanoidModelAnimator().Play(HumanoidMotion::Idle, blendTime, std::move(completeFunc));
}

void HumanoidModel::Die(float blendTime, Action<> completeFunc) {
  GetHumanoidModelAnimator().Play(HumanoidMotion::Die, blendTime, std::move(completeFunc));
}

void HumanoidModel::Appeal(float blendTime, Action<> completeFunc) {
  GetHumanoidModelAnimator().Play(HumanoidMotion::Appeal, blendTime, std::move(completeFunc));
}

// Not part of CharacterModel's interface, so a caller needs the model as a HumanoidModel to play
// or query this motion.
void HumanoidModel::PlayGetHitAnimation(float blendTime, Action<> completeFunc) {
  GetHumanoidModelAnimator().Play(HumanoidMotion::GetHit, blendTime, std::move(completeFunc));
}

bool HumanoidModel::IsRunning() const { return GetHumanoidModelAnimator().IsPlaying(HumanoidMotion::Run); }

bool HumanoidModel::IsIdling() const { return GetHumanoidModelAnimator().IsPlaying(HumanoidMotion::Idle); }

bool HumanoidModel::IsDying() const { return GetHumanoidModelAnimator().IsPlaying(HumanoidMotion::Die); }

bool HumanoidModel::IsAppealing() const { return GetHumanoidModelAnimator().IsPlaying(HumanoidMotion::Appeal); }

bool HumanoidModel::IsPlayingGetHitAnimation() const {
  return GetHumanoidModelAnimator().IsPlaying(HumanoidMotion::GetHit);
}

bool HumanoidModel::IsDieFinished() const { return GetHumanoidModelAnimator().IsFinished(HumanoidMotion::Die); }

bool HumanoidModel::IsAppealFinished() const { return GetHumanoidModelAnimator().IsFinished(HumanoidMotion::Appeal); }

bool HumanoidModel::IsIdleAnimationFinished() const {
  return GetHumanoidModelAnimator().IsFinished(HumanoidMotion::Idle);
}

bool HumanoidModel::IsRunAnimationFinished() const {
  return GetHumanoidModelAnimator().IsFinished(HumanoidMotion::Run);
}

bool HumanoidModel::IsGetHitAnimationFinished() const {
  return GetHumanoidModelAnimator().IsFinished(HumanoidMotion::GetHit);
}

// Sets a parameter of the controller instead of going through ChangeMotionSpeed, so the motion
// speed saved for Resume stays as it was.
void HumanoidModel::SetMoveSpeedRatio(float speed) { GetHumanoidModelAnimator().SetMoveSpeedParameter(speed); }

void HumanoidModel::SetAttackSpeedRatio(float speed) { GetHumanoidModelAnimator().SetAttackSpeedParameter(speed); }

}  // namespace field
