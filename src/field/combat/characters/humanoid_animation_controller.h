#pragma once

#include <optional>

#include "frame/motion/simple_animation_controller.h"

namespace field {

/// The states that the animator of every hero, ally and monster has, under these names.
enum class HumanoidMotion {
  Idle,
  Run,
  Attack01,
  Attack02,
  Attack03,
  Attack04,
  Attack05,
  Attack06,
  GetHit,
  Die,
  Appeal
};

/// Plays a humanoid's motions on its one layer.
class HumanoidAnimationController final : public SimpleAnimationController {
 public:
  /// None unless the index is 1 to 6.
  static std::optional<HumanoidMotion> AttackMotion(int attackIndex);
  static constexpr int GetBodyLayerIndex() { return 0; }

  void Init(Ref<Animator> animator) { SimpleAnimationController::Init(animator, 1); }

  void Play(HumanoidMotion motion, float blendTime, Action<> completeFunc);
  bool IsPlaying(HumanoidMotion motion) const;
  bool IsFinished(HumanoidMotion motion) const;

  void SetMoveSpeedParameter(float speed) { SetFloatParameter("MoveSpeedRatio", speed); }
  void SetAttackSpeedParameter(float speed) { SetFloatParameter("AttackSpeedRatio", speed); }
};

}  // namespace field
