/*
 * Writes one hit's damage calculation as indented text for the log. The figures are first gathered
 * as a flat list of lines with a depth each, partly from the finished breakdown and partly from
 * the two characters, and are turned into text in a single pass at the end. The list's order is
 * the order of the output, so a part has to be added right after the figure it belongs to.
 */
#include "devtools/viewer/damage_breakdown_log.h"

#include <fmt/format.h>

#include <array>
#include <variant>
#include <vector>

#include "data/master/collective_equip_data.h"
#include "data/master/rows/actions.h"
#include "data/rules/characters/field_character_data.h"
#include "field/combat/battle/damage_formula.h"

namespace devtools {
namespace {

using namespace data;
using field::DamageBreakdown;

/// A label of the account, the depth at which it stands, and its value.
struct Line {
  // The number of spaces before the label; a larger number places the line under the one above it.
  int indent;
  std::string label;
  // Keeps whole and fractional figures in their own type, so each is printed as what it is and not
  // converted first.
  std::variant<int, float> value;
};

/// What an equipment stat adds, or 0 for a character without equipment.
template <class Value>
Value EquipOf(const IFieldCharacterData& character, Value (ICollectiveEquipData::*stat)() const) {
  const ICollectiveEquipData* equipment = character.GetCollectiveEquipData();
  return equipment ? (equipment->*stat)() : Value{};
}

// Ties a damage kind to the two equipment getters that go with it, so one function can write any
// kind. The breakdown is held by reference, so an object of this type must not outlive it.
struct KindStats {
  /// The kind's name in the labels.
  std::string_view name;
  const DamageBreakdown::Kind& kind;
  int (ICollectiveEquipData::*equipAttack)() const;
  float (ICollectiveEquipData::*equipResistance)() const;
};

// Writes one kind as a small tree: its damage at depth 8, the factors at 12 and the equipment's
// share at 16. Attack figures are taken from the attacker and resistance figures from the
// defender.
void AddKind(std::vector<Line>& lines, const KindStats& stats, const IFieldCharacterData& attacker,
             const IFieldCharacterData& defender) {
  const std::string_view kind = stats.name;
  lines.push_back({8, fmt::format("{}属性ダメージ=", kind), stats.kind.Damage()});
  lines.push_back({12, fmt::format("{}属性攻撃力=", kind), stats.kind.power});
  lines.push_back({16, fmt::format("{}属性攻撃力装具ボーナス値=", kind), EquipOf(attacker, stats.equipAttack)});
  lines.push_back({12, fmt::format("{}属性攻撃スキルボーナス倍率=", kind), stats.kind.bonusRatio});
  lines.push_back({12, fmt::format("{}属性耐性=", kind), stats.kind.resistance});
  lines.push_back({16, fmt::format("{}属性耐性装具ボーナス値=", kind), EquipOf(defender, stats.equipResistance)});
}

}  // namespace

std::string FormatDamageBreakdown(const MasterHit& hit, const IFieldCharacterData& attacker,
                                  const IFieldCharacterData& defender, const DamageBreakdown& damage) {
  using E = ICollectiveEquipData;
  // Bonuses and equipment are read from the characters at the time of the call, while the damage
  // was computed earlier. The account fits the hit only if nothing about them changed in between.
  const IFieldCharacterData &a = attacker, &d = defender;
  // The defender's type tells which side attacked. Against an enemy the attacker is a party member
  // and its rarity is printed; otherwise its level is.
  const bool isOnEnemy = dynamic_cast<const IFieldEnemyData*>(&d) != nullptr;
  std::string text =
      fmt::format("ヒット情報 MasterHitId={}, レベル(レアリティ)={}, 最終ダメージ={}\n(内訳)", hit.GetMasterId(),
                  isOnEnemy ? a.CharacterRarity() : a.CharacterLevel(), damage.amount);

  std::vector<Line> lines;
  // Physical damage is followed by its four kinds and the bonuses on their sum; the elemental
  // block below has the same shape with three kinds. The lines after both blocks concern the final
  // damage.
  lines.push_back({4, "物理属性ダメージ=", damage.physical});
  AddKind(lines, {"無", damage.raw, &E::AddRawAttack, &E::AddRawResistance}, a, d);
  AddKind(lines, {"獣", damage.beast, &E::AddBeastAttack, &E::AddBeastResistance}, a, d);
  AddKind(lines, {"悪", damage.demon, &E::AddDemonAttack, &E::AddDemonResistance}, a, d);
  AddKind(lines, {"妖", damage.fairy, &E::AddFairyAttack, &E::AddFairyResistance}, a, d);
  lines.push_back({8, "物理属性ダメージスキルボーナス倍率=", a.AttackPhysicsBonusRatio()});
  lines.push_back({8, "物理属性ダメージ耐性スキルボーナス倍率=", d.DefensePhysicsBonusRatio()});
  lines.push_back({4, "元素属性ダメージ=", damage.elemental});
  AddKind(lines, {"炎", damage.fire, &E::AddFireAttack, &E::AddFireResistance}, a, d);
  AddKind(lines, {"氷", damage.freeze, &E::AddFreezeAttack, &E::AddFreezeResistance}, a, d);
  AddKind(lines, {"雷", damage.thunder, &E::AddThunderAttack, &E::AddThunderResistance}, a, d);
  lines.push_back({8, "元素属性ダメージスキルボーナス倍率=", a.AttackElementBonusRatio()});
  lines.push_back({8, "元素属性ダメージ耐性スキルボーナス倍率=", d.DefenseElementBonusRatio()});
  lines.push_back({4, "最終ダメージスキルボーナス固定値=", a.AttackAllBonusFixed()});
  lines.push_back({4, "最終ダメージスキルボーナス倍率=", a.AttackAllBonusRatio()});
  lines.push_back({4, "最終ダメージ補正倍率=", a.GetOriginAttackCorrectionRate()});
  lines.push_back({7, "最終ダメージ装具ボーナス値=", EquipOf(a, &E::AddResultAttackCorrectionRate)});
  lines.push_back({4, "最終ダメージヒット補正倍率=", hit.AffectRate()});
  lines.push_back({4, "クリティカル補正倍率=", damage.criticalFactor});
  lines.push_back({4, "最終ダメージ耐性=", damage.defenseFactor});
  lines.push_back({7, "最終ダメージ耐性装具ボーナス値=", EquipOf(d, &E::AddResultDefenseResistance)});
  lines.push_back({4, "最終ダメージ耐性スキルボーナス倍率=", d.DefenseAllBonusRatio()});

  for (const Line& line : lines) {
    // An empty string padded to the width of indent yields the leading spaces: a depth of 8 gives
    // a line break, eight spaces and then the label.
    text += fmt::format("\n{:{}}{}", "", line.indent, line.label);
    // The generic lambda is compiled for int and for float, so the value is formatted by the type
    // it was stored with.
    std::visit([&text](auto value) { text += fmt::format("{}", value); }, line.value);
  }
  return text;
}

}  // namespace devtools
