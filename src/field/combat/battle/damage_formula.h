#pragma once

// The arithmetic of a hit, free of its consequences. The battle and the action viewer share it.

#include <array>
#include <utility>
#include <vector>

#include "field/combat/characters/field_character_hit_parameter.h"

namespace data {
class IFieldCharacterData;
struct MasterAction;
struct MasterHit;
}  // namespace data

namespace field {

/// Every term of one hit's damage.
struct DamageBreakdown {
  /// One of the seven kinds of attack.
  struct Kind {
    float power = 0;
    float bonusRatio = 1;
    float resistance = 1;

    float Attack() const { return power * bonusRatio; }
    float Damage() const { return Attack() * resistance; }
  };

  Kind raw, beast, demon, fairy;
  Kind fire, freeze, thunder;
  /// The sums of the first four kinds and of the last three, with both sides' bonuses for the group.
  float physical = 0;
  float elemental = 0;
  /// Both together, with the attacker's overall bonuses and the hit's share.
  float base = 0;
  bool isCritical = false;
  /// 1 unless it is critical.
  float criticalFactor = 1;
  /// The defender's correction, which a critical hit ignores.
  float defenseFactor = 1;
  /// The HP to take: at least 1, and at most what the defender has.
  int amount = 0;
};

namespace DamageFormula {

/// Stays within an int, whatever the value.
int CeilToInt(float value);
/// Rounds up, to at least 1 and at most `hp`.
int ClampDamage(float damage, int hp);

// Each draws once from the global generator.
bool RollAvoidance(const IFieldCharacterData& defender);
bool RollCritical(const IFieldCharacterData& attacker);

DamageBreakdown Calculate(const IFieldCharacterData& attacker, const IFieldCharacterData& defender,
                          const MasterHit& hit, bool isCritical, float criticalDamageRatio);
float Knockback(const IFieldCharacterData& attacker, const IFieldCharacterData& defender, const MasterHit& hit);

/// One tick of a slip condition, before the sufferer's resistance. `attack` is the attacker's of the matching kind.
float SlipDamage(const IFieldCharacterData& attacker, float attack, float defaultSlipDamage);

/// What an attacker with those skills regains from damage dealt, and from a defeat.
int Absorption(const IFieldCharacterData& attacker, int damage);
int AbsorptionOfKill(const IFieldCharacterData& attacker, const IFieldCharacterData& defender);
/// The heals, in order, that a hit of `damage` gives its attacker: one for the damage, and one more for a defeat
/// when the hit takes the defender's last HP.
std::vector<int> AbsorbedHeals(const IFieldCharacterData& attacker, const IFieldCharacterData& defender, int damage);

/// The conditions that hurt over time, in the order in which their ticks are tried, each with the defender's
/// resistance to it.
std::array<std::pair<FieldCharacterStatusCondition, float>, 4> SlipResistances(const IFieldCharacterData& defender);

/// Gives a hit that inflicts `conditions` the tick damage of each, from the attacker's kinds.
void SetSlipDamages(FieldCharacterHitParameter& param, FieldCharacterStatusCondition conditions,
                    const IFieldCharacterData& attacker, const DamageBreakdown& damage);

/// What a hit that dealt `damage`, or an action, costs its user; 0 for none.
int SelfHarm(const IFieldCharacterData& user, const MasterHit& hit, int damage);
int SelfHarm(const IFieldCharacterData& user, const MasterAction& action);

}  // namespace DamageFormula
}  // namespace field
