// How the battle manager turns attacks, condition ticks and self harm into lost HP, and lost HP into kills.

#include "data/master/rows/actions.h"
#include "data/rules/characters/field_character_data.h"
#include "field/combat/actions/field_character_action_director.h"
#include "field/combat/areas/field_attack_area.h"
#include "field/combat/battle/damage_formula.h"
#include "field/combat/battle/field_battle_drops.h"
#include "field/combat/battle/field_battle_manager.h"
#include "field/combat/characters/field_enemy_controller.h"
#include "field/run/field_manager.h"
#include "frame/camera/camera_effect.h"
#include "frame/effects/effect_object.h"

namespace field {
namespace {

using Text = FieldCharacterUITextInfo;

// Used by ShakeCamera for a critical hit whose row brings no shake of its own.
constexpr float CriticalShakePower = 0.15f;
constexpr float CriticalShakeDuration = 0.15f;

}  // namespace

// A player's hit reaches the second branch only when its row has no shake type, so a critical
// never adds its small shake to the row's own. A hit by anyone else shakes only through its row,
// and then only if the row does not reserve the shake for the player.
void FieldBattleManager::ShakeCamera(const MasterHit& hit, bool isByPlayer, bool isCritical) {
  const auto camera = CameraEffect::Instance();
  if (!camera) return;
  if (hit.ShakeType != CameraShakeType::None && (isByPlayer || !hit.ShakesOnlyForPlayer)) {
    camera->Shake(hit.ShakePower(), hit.ShakeDuration(), hit.ShakeType);
  } else if (isCritical && isByPlayer) {
    camera->Shake(CriticalShakePower, CriticalShakeDuration, CameraShakeType::Ramdom);
  }
}

// Resolves one contact from start to end: the guards, the roll, what the hit does to the attacker,
// then the hit itself through HitInternal. It may be called every frame while an area touches the
// defender; IsAlreadyHit turns away the repeats by hit id.
void FieldBattleManager::HitAttack(FieldCharacterController& defender, const IFieldActionHit& attack) {
  const int hitId = attack.GetUniqueHitId();
  if (isBattleCompleted || defender.IsAlreadyHit(hitId) || defender.IsUnableToBattle()) return;
  // A copy, so that the row outlasts whatever the hit's effects do to the area.
  // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
  const RowPtr<MasterHit> hit = attack.GetHitData();
  if (!hit) return;
  // RollDamage has already told the defender about a miss or an ignored hit, so an empty result
  // needs nothing more here.
  const auto rolled = RollDamage(defender, attack, criticalDamageRatio);
  if (!rolled) return;
  const DamageBreakdown& damage = *rolled;
  const bool isCritical = damage.isCritical;
  const bool forEnemy = defender.IsEnemy();
  const float cooldown = hit->SameHitCooldownTime();
  const IFieldCharacterData& defenderData = *defender.ControlCharacterData();
  const IFieldCharacterData& attackerData = *attack.GetOwnerData();

  const Ref<FieldCharacterController> attacker = attack.GetOwnerController();
  // The controller may be null while the owner's data is still there. The damage then lands as
  // usual, but nobody is healed or harmed in return.
  if (attacker) {
    AbsorbHp(*attacker, defender, damage.amount);
    // The attacker stands on the side opposite the defender, hence the negated flag.
    HitSelfHarm(*attacker, DamageFormula::SelfHarm(attackerData, *hit, damage.amount), !forEnemy);
  }

  FieldCharacterHitParameter param(
      damage.amount, isCritical, DamageFormula::Knockback(attackerData, defenderData, *hit), attack.GetHitDirection());
  param.SetUniqueHitId(hitId, cooldown);
  // A value-initialized condition means that the hit inflicts none, and param then carries no slip
  // damage.
  if (const auto conditions = attack.GetHitStatusCondition(); conditions != FieldCharacterStatusCondition{}) {
    DamageFormula::SetSlipDamages(param, conditions, attackerData, damage);
  }

  if (defender.IsPlayer()) battleScore.AddDamage(damage.amount);
  ShowHitEffect(defender, hit.get());
  ShakeCamera(*hit, attacker && attacker->IsPlayer(), isCritical);
  // The text takes the amount as a negative number, since it shows a loss; heals pass theirs as
  // positive. HitInternal repeats the guards, because the steps above may have changed the
  // defender's state.
  HitInternal(defender, param, Text(forEnemy, -damage.amount, isCritical));
}

std::optional<DamageBreakdown> FieldBattleManager::RollDamage(FieldCharacterController& defender,
                                                              const IFieldActionHit& attack,
                                                              float criticalDamageRatio) {
  const MasterHit& hit = *attack.GetHitData();
  const bool forEnemy = defender.IsEnemy();
  const IFieldCharacterData& defenderData = *defender.ControlCharacterData();
  // Invincibility is tested before the avoidance roll, so an invincible defender shows the invalid
  // text and never a miss. Both branches hand over the hit id and its cooldown, as a landed hit
  // does.
  if (defender.IsInvincible()) {
    defender.Invalid(attack.GetUniqueHitId(), hit.SameHitCooldownTime(),
                     Text(forEnemy, /*isMiss=*/false, /*isInvalid=*/true));
    return std::nullopt;
  }
  if (DamageFormula::RollAvoidance(defenderData)) {
    defender.Avoid(attack.GetUniqueHitId(), hit.SameHitCooldownTime(),
                   Text(forEnemy, /*isMiss=*/true, /*isInvalid=*/false));
    return std::nullopt;
  }
  const IFieldCharacterData& attackerData = *attack.GetOwnerData();
  return DamageFormula::Calculate(attackerData, defenderData, hit, DamageFormula::RollCritical(attackerData),
                                  criticalDamageRatio);
}

void FieldBattleManager::AbsorbHp(FieldCharacterController& attacker, const FieldCharacterController& defender,
                                  int amount) {
  const IFieldCharacterData& attackerData = *attacker.ControlCharacterData();
  const IFieldCharacterData& defenderData = *defender.ControlCharacterData();
  // Each heal is applied and shown by itself instead of as one sum. The side passed to the text is
  // the attacker's, again the opposite of the defender's.
  for (const int hp : DamageFormula::AbsorbedHeals(attackerData, defenderData, amount)) {
    attacker.Heal(hp, Text(!defender.IsEnemy(), hp));
    // An enemy defender means that the one healed is in the party, so the flag covers gains of HP
    // as well as losses.
    if (defender.IsEnemy()) hasDamagedAllyParty = true;
  }
}

void FieldBattleManager::HitInternal(FieldCharacterController& defender, const FieldCharacterHitParameter& hitParam,
                                     const std::optional<FieldCharacterUITextInfo>& uiParam) {
  // UpdateWave also comes here directly, without HitAttack, so the guards have to stand here too.
  if (isBattleCompleted || defender.IsAlreadyHit(hitParam.uniqueHitId) || defender.IsUnableToBattle()) return;
  // This must precede Hit, because the report reads the HP that the boss has before the loss. With
  // 500 HP and a hit of 120, the callback gets 500 and -120.
  ReportBossDamage(defender, hitParam.amount);
  defender.Hit(hitParam, uiParam);
  AfterDamage(defender, defender.IsEnemy());
}

void FieldBattleManager::HitStatusConditions(FieldCharacterController& defender) {
  if (isBattleCompleted || !defender.HasStatusCondition()) return;
  for (const auto& [condition, resistance] : DamageFormula::SlipResistances(*defender.ControlCharacterData())) {
    // Stops at the tick that defeats the defender. HitStatusCondition does not test for a fallen
    // defender itself, so a further tick would run the kill, its drops and its wave count a second
    // time.
    if (HitStatusCondition(defender, condition, resistance)) return;
  }
}

bool FieldBattleManager::HitStatusCondition(FieldCharacterController& defender, FieldCharacterStatusCondition condition,
                                            float resistance) {
  const auto* info = defender.TryGetAffectStatusConditionInfo(condition);
  if (!info || !info->CanApplyDamage() || defender.IsInvincible()) return false;
  // The resistance is a factor on the expected damage: 40 at 0.5 gives 20 before the clamp, which
  // also takes the HP left into account.
  const int amount =
      DamageFormula::ClampDamage(info->GetExpectationDamage() * resistance, defender.ControlCharacterData()->GetHp());
  ReportBossDamage(defender, amount);
  defender.HitByStatusCondition(amount, condition, Text(defender.IsEnemy(), -amount, condition));
  if (defender.IsPlayer()) battleScore.AddDamage(amount);
  AfterDamage(defender, defender.IsEnemy());
  return defender.IsUnableToBattle();
}

void FieldBattleManager::HitActionSelfHarm(FieldCharacterController& user, const MasterAction& action) {
  if (isBattleCompleted || user.IsUnableToBattle()) return;
  HitSelfHarm(user, DamageFormula::SelfHarm(*user.ControlCharacterData(), action), user.IsEnemy());
}

void FieldBattleManager::HitSelfHarm(FieldCharacterController& defender, int selfDamage, bool isDefenderEnemy) {
  // HitAttack calls this for every hit with an attacker, so an amount of zero is the ordinary case
  // of an attack that costs nothing.
  if (selfDamage <= 0 || defender.IsUnableToBattle() || defender.IsInvincible()) return;
  // Takes no more than what is left: 50 against 30 HP becomes 30. AfterDamage then treats a defeat
  // by self harm like any other.
  const int amount = std::min(selfDamage, defender.ControlCharacterData()->GetHp());
  ReportBossDamage(defender, amount);
  defender.Hit(MakePlainHit(amount), Text(isDefenderEnemy, -amount));
  AfterDamage(defender, isDefenderEnemy);
}

FieldCharacterHitParameter FieldBattleManager::MakePlainHit(int amount) {
  FieldCharacterHitParameter param(amount, /*isCritical=*/false, /*knockback=*/0, Vector3::Forward);
  // A newly published id cannot match one that the defender remembers, so IsAlreadyHit does not
  // hold back a hit of the battle's own.
  param.SetUniqueHitId(FieldCharacterActionDirector::PublishUniqueHitId(), SameHitCoolDownTime);
  return param;
}

void FieldBattleManager::ShowHitEffect(const FieldCharacterController& target, const MasterHit* hit) {
  const auto effectId = hit ? hit->TryGetHitEffectMasterEffectId() : std::nullopt;
  const Ref<EffectObject> effect = effectId ? target.GetControlCharacter()->PlayAttachedEffect(*effectId) : nullptr;
  if (!effect) return;
  // Added before the camera is looked at, so that the effect is stepped and cleaned up even when
  // there is no camera to move it toward.
  playingHitEffects.Add(effect);
  if (!mainCamera) return;
  const Vector3 position = effect->GetNode().Position();
  effect->GetNode().SetPosition(position + (mainCamera->Position() - position).Normalized() * ForwardOffset);
}

void FieldBattleManager::ReportBossDamage(const FieldCharacterController& defender, int amount) const {
  // The cast gives null for a party member, so callers may report any defender without checking
  // its side.
  const auto* enemy = dynamic_cast<const FieldEnemyController*>(&defender);
  if (!enemy || !enemy->IsBoss() || !onBossDamagedCallback) return;
  const auto boss = enemy->ControlEnemyData();
  onBossDamagedCallback(boss->GetEnemyName(), boss->GetHp(), boss->GetMaxHp(), -amount);
}

void FieldBattleManager::AfterDamage(FieldCharacterController& defender, bool isEnemy) {
  if (isEnemy) {
    // Unlike the boss callback, this one is not tested first, so it has to be registered before an
    // enemy is hurt.
    onEnemyHpChangedCallback(defender.GetUniqueObjectId(), defender.GetRemainingHpRatio());
  } else {
    hasDamagedAllyParty = true;
  }

  if (!defender.IsUnableToBattle()) return;
  if (isEnemy) {
    // The reference cast throws if the defender is no FieldEnemyController, so isEnemy must agree
    // with the controller's real type.
    KillEnemy(dynamic_cast<FieldEnemyController&>(defender));
  } else if (!defender.IsPlayer()) {
    KillAlly(defender);
  }
}

// Must run once per enemy, since each call drops loot, reports the kill and takes one off the
// current wave. The two counters are only raised or lowered here; UpdateWave acts on them when it
// next runs.
void FieldBattleManager::KillEnemy(FieldEnemyController& enemy) {
  const auto data = enemy.ControlEnemyData();
  if (enemy.IsBoss()) ++killingBossCount;
  drops->Drop(*data, enemy.GetControlCharacterPosition(), enemy.IsBoss());
  fieldManagerRef->KillEnemy(data->MasterEnemyId(), data->CharacterLevel());
  ReduceWaveCount(1);
  KillCharacter(enemy);
}

void FieldBattleManager::KillCharacter(FieldCharacterController& character) {
  // A controller keeps its listeners, and an ally can fall again: each one serves a single fall.
  character.RegisterDeathInvinsibleModelCallback(Bind([this, body = character.GetControlCharacter()]() mutable {
    // The first call takes the character out of the listener and leaves null behind, so a later
    // call of the same listener returns at the check below. This is why the lambda is mutable.
    const Ref<FieldCharacter> fallen = std::exchange(body, nullptr);
    if (!fallen) return;
    if (const auto effect = fallen->PlayAttachedEffect(EffectId::Dead)) playingDeadEffects.Add(effect);
  }));
}

}  // namespace field
