/*
 * Turns a motion into its animator state name, then plays or queries that state on the body layer.
 * The names are found by the enum's numeric value, so the list and the enum must keep the same
 * order.
 */
#include "field/combat/characters/humanoid_animation_controller.h"

#include <array>

namespace field {
namespace {

constexpr int AttackCount = 6;

const std::string& StateName(HumanoidMotion motion) {
  static const std::array<std::string, 11> names = {
      "Idle", "Run", "Attack01", "Attack02", "Attack03", "Attack04", "Attack05", "Attack06", "GetHit", "Die", "Appeal"};
  // A value beyond the list makes at() throw.
  return names.at(static_cast<std::size_t>(motion));
}

}  // namespace

std::optional<HumanoidMotion> HumanoidAnimationController::AttackMotion(int attackIndex) {
  if (attackIndex < 1 || attackIndex > AttackCount) return std::nullopt;
  // Index 3 gives 2 + 3 - 1 = 4, which is Attack03. This needs the six attacks to stay consecutive
  // in the enum.
  return static_cast<HumanoidMotion>(static_cast<int>(HumanoidMotion::Attack01) + attackIndex - 1);
}

void HumanoidAnimationController::Play(HumanoidMotion motion, float blendTime, Action<> completeFunc) {
  PlayAnimation(StateName(motion), GetBodyLayerIndex(), blendTime, std::move(completeFunc));
}

bool HumanoidAnimationController::IsPlaying(HumanoidMotion motion) const {
  return IsPlayingAnimation(StateName(motion), GetBodyLayerIndex());
}

bool HumanoidAnimationController::IsFinished(HumanoidMotion motion) const {
  return IsAnimationFinished(StateName(motion), GetBodyLayerIndex());
}

}  // namespace field
