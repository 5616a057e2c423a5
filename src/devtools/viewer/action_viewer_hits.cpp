// How the action viewer resolves the hits of a frame: as the field's battle does, through the same formula, but
// without taking any HP, and with a breakdown of each hit in the log and in the damage-per-second recorder.

#include <ranges>

#include "data/master/rows/actions.h"
#include "data/rules/characters/field_character_data.h"
#include "devtools/viewer/action_viewer_main.h"
#include "devtools/viewer/damage_breakdown_log.h"
#include "devtools/viewer/viewer_character_controller.h"
#include "field/combat/areas/field_attack_area.h"
#include "field/combat/areas/field_attack_area_player.h"
#include "field/combat/areas/field_attack_area_shape.h"
#include "field/combat/battle/damage_formula.h"
#include "field/combat/battle/field_battle_manager.h"
#include "field/combat/bullets/field_bullet_manager.h"
#include "field/combat/characters/field_character_manager.h"
#include "field/run/field_floor_parameter.h"
#include "field/run/independent/field_independent_action_manager.h"
#include "frame/core/debug_log.h"
#include "frame/diagnostics/dps_checker.h"
#include "frame/effects/effect_object.h"

namespace devtools {
namespace {

using Text = FieldCharacterUITextInfo;

/// The recorder's name for a character, and its master id.
std::pair<DPSCharacterType, int> RecordedAs(const IFieldCharacterData& data) {
  if (const auto* hero = dynamic_cast<const IFieldHeroData*>(&data))
    return {DPSCharacterType::Hero, hero->MasterHeroId()};
  if (const auto* ally = dynamic_cast<const IFieldAllyData*>(&data))
    return {DPSCharacterType::Ally, ally->MasterAllyId()};
  // Whatever is neither hero nor ally is recorded as an enemy, with id 0 if it is not enemy data
  // either.
  const auto* enemy = dynamic_cast<const IFieldEnemyData*>(&data);
  return {DPSCharacterType::Enemy, enemy ? enemy->MasterEnemyId() : 0};
}

/// The collection methods are the rosters' own; the viewer has no roster.
struct Areas : FieldCharacterManager {
  using FieldCharacterManager::GetAttackAreaDataListInternal;
  using FieldCharacterManager::GetAttackSignShapeDataListInternal;
};

}  // namespace

void ActionViewerMain::UpdateStatusConditionHit() {
  for (const auto& controller : ControllersOf({Slot::Hero, Slot::Ally, Slot::Enemy})) {
    HitStatusConditions(*controller);
  }
}

void ActionViewerMain::HitStatusConditions(FieldCharacterController& defender) {
  if (!defender.HasStatusCondition()) return;
  for (const auto& [condition, resistance] : DamageFormula::SlipResistances(*defender.ControlCharacterData())) {
    // Stops at the condition that brings the defender down, so the remaining ones do not hit it
    // again.
    if (HitStatusCondition(defender, condition, resistance)) return;
  }
}

bool ActionViewerMain::HitStatusCondition(FieldCharacterController& defender, FieldCharacterStatusCondition condition,
                                          float resistance) {
  const auto* info = defender.TryGetAffectStatusConditionInfo(condition);
  // False means "go on with the next condition", not a failure: this one is absent or has no
  // damage to deal now.
  if (!info || !info->CanApplyDamage()) return false;
  const int amount =
      DamageFormula::ClampDamage(info->GetExpectationDamage() * resistance, defender.ControlCharacterData()->GetHp());
  // noDamageMode empties the hit but not the text: an amount of 30 hits for 0 and still shows -30.
  defender.HitByStatusCondition(noDamageMode ? 0 : amount, condition, Text(defender.IsEnemy(), -amount, condition));
  return defender.IsUnableToBattle();
}

void ActionViewerMain::UpdateAttackHit() {
  // Both lists are filled before any hit is resolved. An enemy brought down by the party's areas
  // in this call therefore still has its own collected areas tested against the party.
  AttackAreaList partyAreas, enemyAreas;
  Areas::GetAttackAreaDataListInternal(ControllersOf({Slot::Ally, Slot::Hero}), partyAreas);
  Areas::GetAttackAreaDataListInternal(ControllersOf({Slot::Enemy}), enemyAreas);
  independentActionManager->GetAttackAreaDataList(partyAreas, enemyAreas);
  // Bullets are resolved first and reach HitAttack directly, without passing through HitWithAreas.
  bulletManager->AdjustPositionAndHit(floorParameter->FieldLimitPosRect(), partyAreas, enemyAreas,
                                      characterToControllerLookup, characterToControllerLookup,
                                      Bind(&ActionViewerMain::HitAttack));

  // The shapes are taken before the areas hit, as a hit's effects may change an area. They are
  // drawn below only if showAttackAreaDebug is set; the attack signs are drawn either way.
  AttackShapeList hitShapes;
  for (const auto& area : partyAreas | std::views::reverse) hitShapes.push_back(area->ShapeData());
  for (const auto& area : enemyAreas | std::views::reverse) hitShapes.push_back(area->ShapeData());
  HitWithAreas(partyAreas, {Slot::Enemy});
  HitWithAreas(enemyAreas, {Slot::Hero, Slot::Ally});

  AttackShapeList shapes;
  Areas::GetAttackSignShapeDataListInternal(ControllersOf({Slot::Hero, Slot::Ally}), shapes);
  Areas::GetAttackSignShapeDataListInternal(ControllersOf({Slot::Enemy}), shapes);
  if (showAttackAreaDebug) shapes.insert(shapes.end(), hitShapes.begin(), hitShapes.end());
  attackAreaPlayer->OnUpdate(shapes);
}

void ActionViewerMain::HitWithAreas(const AttackAreaList& areas, const std::vector<Slot>& defenders) {
  for (const auto& area : areas | std::views::reverse) {
    for (const Slot slot : defenders) {
      const auto defender = Controller(slot);
      // Asked anew for every area, since a slot may be empty and an earlier area may have just
      // brought its character down.
      if (!defender || defender->IsUnableToBattle()) continue;
      if (area->ShapeData()->IsInArea(defender->GetControlCharacterPosition(),
                                      defender->GetControlCharacterHitRadius())) {
        HitAttack(*defender, *area);
      }
    }
  }
}

void ActionViewerMain::HitAttack(FieldCharacterController& defender, const IFieldActionHit& attack) {
  const int hitId = attack.GetUniqueHitId();
  // A copy, so that the row outlasts whatever the hit's effects do to the area.
  // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
  const RowPtr<MasterHit> hit = attack.GetHitData();
  // An area can overlap a defender for many frames, so its hit id keeps it from landing each time.
  // The battle check is repeated here for bullets, which skip the one in HitWithAreas.
  if (!hit || defender.IsAlreadyHit(hitId) || defender.IsUnableToBattle()) return;
  const auto rolled = FieldBattleManager::RollDamage(defender, attack, criticalDamageRatio);
  // Without a roll nothing follows: no heal, self-harm, log entry or effect.
  if (!rolled) return;
  const DamageBreakdown& damage = *rolled;
  const bool isCritical = damage.isCritical;
  const bool forEnemy = defender.IsEnemy();
  const IFieldCharacterData& defenderData = *defender.ControlCharacterData();
  const IFieldCharacterData& attackerData = *attack.GetOwnerData();

  const Ref<FieldCharacterController> attacker = attack.GetOwnerController();
  // The owner may be gone while its data remains. The hit then still lands in full, but nobody is
  // healed or harmed for it.
  if (attacker) {
    // Heals come before self-harm, which is capped by the HP the attacker has at that moment. Both
    // go by the rolled amount, so noDamageMode does not cancel the heal.
    for (const int heal : DamageFormula::AbsorbedHeals(attackerData, defenderData, damage.amount)) {
      attacker->Heal(heal, Text(!forEnemy, heal));
    }
    HitSelfHarm(*attacker, DamageFormula::SelfHarm(attackerData, *hit, damage.amount), !forEnemy);
  }

  // Only the hit itself is emptied by noDamageMode. A roll of 120 gives 0 here, while the log, the
  // recorder and the text keep 120.
  FieldCharacterHitParameter param(noDamageMode ? 0 : damage.amount, isCritical,
                                   DamageFormula::Knockback(attackerData, defenderData, *hit),
                                   attack.GetHitDirection());
  param.SetUniqueHitId(hitId, hit->SameHitCooldownTime());
  if (const auto conditions = attack.GetHitStatusCondition(); conditions != FieldCharacterStatusCondition{}) {
    // The viewer's ticks grow from the kinds' damage, after the defender's resistance, where the field's grow from
    // the attacker's bare attack.
    const auto slip = [&attackerData](const DamageBreakdown::Kind& kind, float defaultSlipDamage) {
      return DamageFormula::SlipDamage(attackerData, kind.Damage(), defaultSlipDamage);
    };
    // The order is poison, fire, freeze, thunder, with poison fed by the raw damage. A swapped
    // pair would still compile.
    param.SetConditionInfo(conditions, slip(damage.raw, attackerData.GetDefaultPoisonSlipDamage()),
                           slip(damage.fire, attackerData.GetDefaultFireSlipDamage()),
                           slip(damage.freeze, attackerData.GetDefaultFreezeSlipDamage()),
                           slip(damage.thunder, attackerData.GetDefaultThunderSlipDamage()));
  }

  // Logged and recorded before the defender is hit, because defenderData refers to live data that
  // Hit may change.
  DebugLog::Log(FormatDamageBreakdown(*hit, attackerData, defenderData, damage));
  RecordDamage(defender, attack, damage.amount);
  defender.Hit(param, Text(forEnemy, -damage.amount, isCritical));
  ShowHitEffect(defender, hit.get());
  FieldBattleManager::ShakeCamera(*hit, attacker && attacker->IsPlayer(), isCritical);
}

void ActionViewerMain::RecordDamage(const FieldCharacterController& defender, const IFieldActionHit& hit,
                                    int damage) const {
  // The types and ids come from the owner's data, not its controller, so they are known even when
  // the controller is gone.
  const auto [ownerType, ownerId] = RecordedAs(*hit.GetOwnerData());
  const auto [targetType, targetId] = RecordedAs(*defender.ControlCharacterData());
  const auto& owner = hit.GetOwnerController();
  // A hit whose owner has gone, such as a bullet's, is recorded under no one's unique id.
  const int ownerUniqueId = owner ? owner->GetUniqueObjectId() : 0;
  DPSChecker::Instance()->Damage(ownerType, ownerId, ownerUniqueId, targetType, targetId, defender.GetUniqueObjectId(),
                                 DPSDamageType::NormalHit, damage, -1, -1);
}

// Here forEnemy is the side of the character that harms itself. HitAttack passes the opposite of
// the defender's side, HitActionSelfHarm the character's own.
void ActionViewerMain::HitSelfHarm(FieldCharacterController& controller, int amount, bool forEnemy) {
  if (amount <= 0 || controller.IsUnableToBattle()) return;
  // Caps the amount at the HP left, so the text never shows more than could be lost: 50 against 30
  // HP becomes 30.
  amount = std::min(amount, controller.ControlCharacterData()->GetHp());
  // An invincible character gets neither the hit nor the text.
  if (controller.IsInvincible()) return;
  controller.Hit(FieldBattleManager::MakePlainHit(noDamageMode ? 0 : amount), Text(forEnemy, -amount));
}

// This is the harm an action does to its user whether or not it hits; HitAttack handles the harm
// tied to a hit. Each controller decides in DoActionSelfHarm when to call back.
void ActionViewerMain::UpdateSelfHarm() {
  const FieldCharacterController::SelfHarmFunc harm = Bind(&ActionViewerMain::HitActionSelfHarm);
  for (const auto& controller : ControllersOf({Slot::Enemy, Slot::Ally, Slot::Hero})) {
    controller->DoActionSelfHarm(harm);
  }
}

void ActionViewerMain::HitActionSelfHarm(FieldCharacterController& controller, const MasterAction& action) {
  if (controller.IsUnableToBattle()) return;
  HitSelfHarm(controller, DamageFormula::SelfHarm(*controller.ControlCharacterData(), action), controller.IsEnemy());
}

void ActionViewerMain::ShowHitEffect(const FieldCharacterController& target, const MasterHit* hit) {
  const auto effectId = hit ? hit->TryGetHitEffectMasterEffectId() : std::nullopt;
  if (!effectId) return;
  // An effect that could not be played is not kept. Those added here are advanced by UpdateEffect.
  if (const auto effect = target.GetControlCharacter()->PlayAttachedEffect(*effectId)) playingHitEffects.Add(effect);
}

void ActionViewerMain::UpdateEffect(float delta) { playingHitEffects.OnUpdate(delta); }

}  // namespace devtools
