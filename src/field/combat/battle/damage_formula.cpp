/*
 * Turns two characters' stats and a hit row into numbers: the damage term by term, then the
 * knockback, slip ticks, heals and self-harm that go with it. Calculate comes first, since
 * SetSlipDamages reads attack values from its breakdown, and the heals and a hit's self-harm start
 * from the damage dealt. Characters are only read, so applying the results is left to the caller.
 * Chance enters through the two Roll functions alone, and a result that becomes an int is rounded
 * up.
 */
#include "field/combat/battle/damage_formula.h"

#include <limits>

#include "data/master/master_loader.h"
#include "data/master/rows/actions.h"
#include "data/master/rows/game_parameter.h"
#include "data/rules/characters/field_character_data.h"
#include "engine/core/random.h"

namespace field::DamageFormula {
namespace {

int ShareOf(int value, float ratio) { return CeilToInt(ratio * static_cast<float>(value)); }

// Rounds once, after the whole product: a ratio of 0.25 on 10 with 3 skills and no heal bonus is
// 7.5 and gives 8, where rounding per skill would give 9.
int Absorbed(const IFieldCharacterData& attacker, float ratio, int value, int skillCount) {
  return CeilToInt(ratio * static_cast<float>(value) * static_cast<float>(skillCount) * attacker.HealBonusRatio());
}

/// For the kinds that hits and actions share; `otherwise` stands for any other.
template <class Row>
int SelfHarmOf(const IFieldCharacterData& user, const Row& row, int otherwise) {
  using Type = decltype(row.selfHarmType);
  // Leaves before the cap below, so a row without self-harm costs 0 whatever the user's HP.
  if (row.selfHarmType == Type::None) return 0;
  int value = otherwise;
  if (row.selfHarmType == Type::Fixed) value = row.selfHarmValue;
  if (row.selfHarmType == Type::RemainingHpRatio) value = ShareOf(user.GetHp(), row.SelfHarmRatio());
  if (row.selfHarmType == Type::MaxHpRatio) value = ShareOf(user.GetMaxHp(), row.SelfHarmRatio());
  // With the flag set, a cost of 50 to a user with 30 HP becomes 29. Without it the cost may
  // exceed the HP left.
  return row.selfHarmStayOne ? std::min(value, user.GetHp() - 1) : value;
}

}  // namespace

int CeilToInt(float value) {
  using Limits = std::numeric_limits<int>;
  // clamp would let NaN through, and converting that to an int is undefined.
  if (std::isnan(value)) return 0;
  // The bounds are compared as doubles because a float cannot hold the largest int exactly; it
  // would round up to a value outside the range.
  return static_cast<int>(std::clamp<double>(std::ceil(value), Limits::min(), Limits::max()));
}

int ClampDamage(float damage, int hp) { return std::min(std::max(CeilToInt(damage), 1), hp); }

// The bonus scales the rate instead of adding to it: 0.1 with a bonus of 1.5 makes a threshold of
// 0.15.
bool RollAvoidance(const IFieldCharacterData& defender) {
  return Random::Value() <= defender.GetOriginAvoidanceRate() * defender.AvoidanceRateBonusRatio();
}

bool RollCritical(const IFieldCharacterData& attacker) {
  return Random::Value() <= attacker.GetOriginCriticalRate() * attacker.CriticalRateBonusRatio();
}

DamageBreakdown Calculate(const IFieldCharacterData& attacker, const IFieldCharacterData& defender,
                          const MasterHit& hit, bool isCritical, float criticalDamageRatio) {
  const IFieldCharacterData &a = attacker, &d = defender;
  DamageBreakdown terms{
      .raw = {a.GetOriginRawAttackPower(), a.AttackRawBonusRatio(), d.GetOriginRowDefenseResistance()},
      .beast = {a.GetOriginBeastAttackPower(), a.AttackBeastBonusRatio(), d.GetOriginBeastDefenseResistance()},
      .demon = {a.GetOriginDemonAttackPower(), a.AttackDemonBonusRatio(), d.GetOriginDemonDefenseResistance()},
      .fairy = {a.GetOriginFairyAttackPower(), a.AttackFairyBonusRatio(), d.GetOriginFairyDefenseResistance()},
      .fire = {a.GetOriginFireAttackPower(), a.AttackFireBonusRatio(), d.GetOriginFireDefenseResistance()},
      .freeze = {a.GetOriginFreezeAttackPower(), a.AttackFreezeBonusRatio(), d.GetOriginFreezeDefenseResistance()},
      .thunder = {a.GetOriginThunderAttackPower(), a.AttackThunderBonusRatio(), d.GetOriginThunderDefenseResistance()},
      .isCritical = isCritical,
      .criticalFactor = isCritical ? criticalDamageRatio * a.CriticalDamageBonusRatio() : 1,
      .defenseFactor = isCritical ? 1 : d.GetOriginDefenseCorrectionResistance(),
  };
  terms.physical = a.AttackPhysicsBonusRatio() * d.DefensePhysicsBonusRatio() *
                   (terms.raw.Damage() + terms.beast.Damage() + terms.demon.Damage() + terms.fairy.Damage());
  terms.elemental = a.AttackElementBonusRatio() * d.DefenseElementBonusRatio() *
                    (terms.fire.Damage() + terms.freeze.Damage() + terms.thunder.Damage());
  // The fixed bonus joins after the resistances of the kinds, which therefore do not reduce it,
  // but before the ratios, which scale it. Physical 60, elemental 20 and a fixed 20 make 100;
  // ratios of 1.5, 1 and 0.5 then give 75.
  terms.base = (terms.physical + terms.elemental + static_cast<float>(a.AttackAllBonusFixed())) *
               a.AttackAllBonusRatio() * a.GetOriginAttackCorrectionRate() * hit.AffectRate();
  // A base of 75 against a defense factor of 0.5 is 37.5 and takes 38 HP. As a critical hit with a
  // factor of 2 it takes 150, if the defender has that much and no overall bonus.
  terms.amount =
      ClampDamage(terms.defenseFactor * (terms.criticalFactor * terms.base) * d.DefenseAllBonusRatio(), d.GetHp());
  return terms;
}

// Neither rounded nor raised to a minimum, unlike damage, so a factor of 0 on either side cancels
// it.
float Knockback(const IFieldCharacterData& attacker, const IFieldCharacterData& defender, const MasterHit& hit) {
  return attacker.GetOriginKnockbackPower() * defender.GetOriginKnockbackResistance() * hit.KnockbackRate();
}

// The default is added before the ratios, so an attacker without any attack of that kind still
// causes ticks: 0 plus a default of 20, at a ratio of 0.5 and no bonus, gives 10.
float SlipDamage(const IFieldCharacterData& attacker, float attack, float defaultSlipDamage) {
  return MasterLoader::LoadGameParameter()->SlipDamageBaseRatio() * (attack + defaultSlipDamage) *
         attacker.SlipDamageBonusRatio();
}

int Absorption(const IFieldCharacterData& attacker, int damage) {
  return Absorbed(attacker, MasterLoader::LoadGameParameter()->HpAbsorptionRatio(), damage,
                  attacker.AttackUniqueSkillsCountHpAbsorption());
}

int AbsorptionOfKill(const IFieldCharacterData& attacker, const IFieldCharacterData& defender) {
  return Absorbed(attacker, MasterLoader::LoadGameParameter()->HpAbsorptionOfKillRatio(), defender.GetMaxHp(),
                  attacker.AttackUniqueSkillsCountHpAbsorptionOfKill());
}

std::vector<int> AbsorbedHeals(const IFieldCharacterData& attacker, const IFieldCharacterData& defender, int damage) {
  std::vector<int> heals;
  if (attacker.AttackUniqueSkillsCountHpAbsorption() > 0) heals.push_back(Absorption(attacker, damage));
  // Compares with the HP before the hit, so this must run before the damage is taken off. With 30
  // HP left a hit of 30 counts as a defeat; once the HP had dropped to 0, any hit would.
  if (attacker.AttackUniqueSkillsCountHpAbsorptionOfKill() > 0 && damage >= defender.GetHp()) {
    heals.push_back(AbsorptionOfKill(attacker, defender));
  }
  return heals;
}

std::array<std::pair<FieldCharacterStatusCondition, float>, 4> SlipResistances(const IFieldCharacterData& defender) {
  using enum FieldCharacterStatusCondition;
  // Poison has no attack kind of its own and goes with the raw one, here as in SetSlipDamages.
  return {{{SlipPoison, defender.GetOriginRowDefenseResistance()},
           {SlipFire, defender.GetOriginFireDefenseResistance()},
           {SlipFreeze, defender.GetOriginFreezeDefenseResistance()},
           {SlipThunder, defender.GetOriginThunderDefenseResistance()}}};
}

void SetSlipDamages(FieldCharacterHitParameter& param, FieldCharacterStatusCondition conditions,
                    const IFieldCharacterData& attacker, const DamageBreakdown& damage) {
  // Uses Attack and not Damage, which already contains the defender's resistance; SlipResistances
  // supplies that separately for the ticks.
  param.SetConditionInfo(conditions, SlipDamage(attacker, damage.raw.Attack(), attacker.GetDefaultPoisonSlipDamage()),
                         SlipDamage(attacker, damage.fire.Attack(), attacker.GetDefaultFireSlipDamage()),
                         SlipDamage(attacker, damage.freeze.Attack(), attacker.GetDefaultFreezeSlipDamage()),
                         SlipDamage(attacker, damage.thunder.Attack(), attacker.GetDefaultThunderSlipDamage()));
}

int SelfHarm(const IFieldCharacterData& user, const MasterHit& hit, int damage) {
  const bool isShare = hit.selfHarmType == HitSelfHarmType::ApplyDamageRatio;
  // The types SelfHarmOf does not know end here: a share of the damage for ApplyDamageRatio, such
  // as 13 for 0.25 of 50, and the full damage for any other.
  return SelfHarmOf(user, hit, isShare ? ShareOf(damage, hit.SelfHarmRatio()) : damage);
}

int SelfHarm(const IFieldCharacterData& user, const MasterAction& action) { return SelfHarmOf(user, action, 0); }

}  // namespace field::DamageFormula
