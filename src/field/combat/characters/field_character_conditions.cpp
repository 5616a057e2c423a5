/*
 * Runs status conditions through a cycle: a hit starts one, it lasts for its duration, and then a
 * cooldown blocks the same condition for a while. Active conditions and cooldowns live in two maps
 * keyed by the flag, and an entry moves from the first to the second when its time runs out. Slow
 * also changes the body's speed, and Stun breaks off what the character is doing.
 */
#include "data/master/master_loader.h"
#include "data/master/rows/game_parameter.h"
#include "data/rules/characters/field_character_data.h"
#include "field/combat/characters/field_character_controller.h"

namespace field {
namespace {

using Condition = FieldCharacterStatusCondition;

}  // namespace

void FieldCharacterController::ApplyConditions(const FieldCharacterHitParameter& param) {
  if (param.applyConditions == Condition::None) return;
  const auto game = MasterLoader::LoadGameParameter();
  const struct {
    Condition flag;
    int effectId;
    float tickDamage;
    float tickSpan;
  } conditions[] = {
      {Condition::SlipPoison, EffectId::StatusConditionPoison, param.expectationPoisonDamage,
       game->SlipDamagePoisonSpan()},
      {Condition::SlipFire, EffectId::StatusConditionFire, param.expectationFireDamage, game->SlipDamageFireSpan()},
      {Condition::SlipFreeze, EffectId::StatusConditionFreeze, param.expectationFreezeDamage,
       game->SlipDamageFreezeSpan()},
      {Condition::SlipThunder, EffectId::StatusConditionThunder, param.expectationThunderDamage,
       game->SlipDamageThunderSpan()},
      {Condition::Slow, EffectId::StatusConditionSlow, 0, 0},
      {Condition::Stun, EffectId::StatusConditionStun, 0, 0},
  };
  for (const auto& [flag, effectId, tickDamage, tickSpan] : conditions) {
    // One hit may carry several flags, and each is started on its own. Slow and Stun have no tick
    // damage, hence their zeros above.
    if (HasFlag(param.applyConditions, flag)) ApplyCondition(flag, effectId, tickDamage, tickSpan);
  }
}

void FieldCharacterController::ApplyCondition(Condition flag, int masterEffectId, float damageAmount,
                                              float damageSpan) {
  // A condition that is already active is neither extended nor made stronger by another hit.
  if (statusConditionInfo.contains(flag)) return;
  if (!conditionCooldownTime.contains(flag)) {
    const Ref<EffectObject> effect = controlCharacter->PlayAttachedEffect(masterEffectId);
    const auto game = MasterLoader::LoadGameParameter();
    float duration = game->StatusConditionDuration();
    if (flag == Condition::Stun) {
      Stun();
      duration = game->StatusConditionDurationStun();
      // Takes the longer time, so a stun of 2 seconds does not cut short a freeze with 3 seconds
      // left.
      freezeRemainTime = std::max(freezeRemainTime, duration);
    }
    statusConditionInfo.try_emplace(flag, effect, duration, damageAmount, damageSpan);
  }
  if (flag == Condition::Slow) UpdateMovementSpeed();
}

void FieldCharacterController::Stun() {
  CancelAttack();
  state = State::Idle;
  CancelMove();
  controlCharacter->Idle();
  // Makes the character look for a target anew instead of resuming the old one.
  target = nullptr;
}

void FieldCharacterController::UpdateStatusConditions(float delta) {
  // Cooldowns are counted down before conditions expire, so one that starts below does not lose
  // this frame's time.
  for (auto& [flag, remaining] : conditionCooldownTime) remaining -= delta;
  std::erase_if(conditionCooldownTime, [](const auto& cooldown) { return cooldown.second <= 0; });

  for (auto next = statusConditionInfo.begin(); next != statusConditionInfo.end();) {
    // Steps on before the entry can be erased, since RemoveCondition invalidates the iterator to
    // it. The flag is passed by value and outlives the entry.
    auto& [flag, info] = *next++;
    info.ReduceRemainingTime(delta);
    if (info.affectRemainingTime <= 0) RemoveCondition(flag);
  }
}

void FieldCharacterController::RemoveCondition(Condition flag) {
  const auto active = statusConditionInfo.find(flag);
  if (active == statusConditionInfo.end()) return;
  FieldCharacter::ReturnEffect(active->second.statusConditionEffect);
  statusConditionInfo.erase(active);

  const auto game = MasterLoader::LoadGameParameter();
  // Any removal of an active condition starts the cooldown, even before its time is up.
  conditionCooldownTime[flag] =
      flag == Condition::Stun ? game->StatusConditionCoolDownTimeStun() : game->StatusConditionCoolDownTime();
  // Must follow the erase, because GetMovementSpeed looks for Slow in the map.
  if (flag == Condition::Slow) UpdateMovementSpeed();
}

void FieldCharacterController::ClearAllStatusCondition() {
  for (auto& [flag, info] : statusConditionInfo) FieldCharacter::ReturnEffect(info.statusConditionEffect);
  statusConditionInfo.clear();
  // Cooldowns go too, so every condition can take hold again at once.
  conditionCooldownTime.clear();
}

// The pointer is valid only until the condition is removed or cleared.
const FieldCharacterStatusConditionInfo* FieldCharacterController::TryGetAffectStatusConditionInfo(
    Condition flag) const {
  const auto active = statusConditionInfo.find(flag);
  return active == statusConditionInfo.end() ? nullptr : &active->second;
}

void FieldCharacterController::HitByStatusCondition(int amount, Condition flag, const OptionalText& uiParam) {
  // The condition must be active, as at() throws for a missing flag.
  statusConditionInfo.at(flag).ResetNextDamageRemainingTime();
  characterData->ApplyDamage(amount);
  TraceHit("hit", "condition", amount);
  ShowScrollText(uiParam);
  RefreshHpGauge();
}

float FieldCharacterController::GetMovementSpeed() const {
  const bool isSlowed = statusConditionInfo.contains(Condition::Slow);
  // Worked out from the data's speed each time, so repeated calls do not add up: speed 4 with a
  // ratio of 0.5 stays at 2.
  return characterData->GetMovementSpeed() * (isSlowed ? MasterLoader::LoadGameParameter()->movementSlowRatio : 1);
}

void FieldCharacterController::UpdateMovementSpeed() {
  if (controlCharacter) controlCharacter->ChangeMovementSpeed(GetMovementSpeed());
}

}  // namespace field
