#pragma once

#include "field/run/bodies/models/character_model.h"

namespace field {

class HumanoidAnimationController;

/// The model of every hero, ally and monster: one with the motions of `HumanoidAnimationController`.
class HumanoidModel final : public CharacterModel {
 public:
  /// Stands a loaded template under `parent`, makes it a humanoid model and lets it idle.
  static Ref<HumanoidModel> Mount(Ref<Node> parent, Ref<Node> body);

  HumanoidAnimationController& GetHumanoidModelAnimator() const;

  void Attack(int attackIndex, float blendTime, Action<> completeFunc) override;
  void Run(float blendTime, Action<> completeFunc) override;
  void Idle(float blendTime, Action<> completeFunc) override;
  void Die(float blendTime, Action<> completeFunc) override;
  void Appeal(float blendTime, Action<> completeFunc) override;
  void PlayGetHitAnimation(float blendTime, Action<> completeFunc);

  bool IsRunning() const override;
  bool IsIdling() const override;
  bool IsAttacking(int attackIndex) const override;
  bool IsDying() const override;
  bool IsAppealing() const override;
  bool IsPlayingGetHitAnimation() const;

  bool IsAttackFinished(int attackIndex) const override;
  bool IsDieFinished() const override;
  bool IsAppealFinished() const override;
  bool IsIdleAnimationFinished() const;
  bool IsRunAnimationFinished() const;
  bool IsGetHitAnimationFinished() const;

  void SetMoveSpeedRatio(float speed) override;
  void SetAttackSpeedRatio(float speed) override;

 private:
  void InitModelAnimator(Ref<Animator> animator) override;
};

}  // namespace field
