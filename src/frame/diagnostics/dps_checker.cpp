/*
 * Tallies hits into one running entry per pair of attacker and defender. A hit passes through
 * Damage into two lists, one chosen by the attacker's type and one by the defender's, and totals
 * are read back from the attackers' side. Nothing is recorded until On is called.
 */
#include "frame/diagnostics/dps_checker.h"

#include <algorithm>

#include "engine/scene/component_type.h"
#include "engine/scene/world.h"

namespace frame {

REGISTER_COMPONENT(DPSChecker)

namespace {

using DPSInfo = DPSChecker::DPSInfo;

auto IsPair(int attackerUniqueId, int defenderUniqueId) {
  return [=](const DPSInfo& info) {
    return info.attackerUniqueId == attackerUniqueId && info.defenderUniqueId == defenderUniqueId;
  };
}

// The rate is the total over the seconds since the pair's first hit. A first hit has a span of 0
// and is divided by 1 instead: 100 damage at second 10 gives 100, and 50 more at second 12 gives
// 150 / 2 = 75.
void Record(std::vector<DPSInfo>& list, const DPSInfo& pair, const DPSChecker::DPSDamage& hit) {
  const auto known = std::find_if(list.begin(), list.end(), IsPair(pair.attackerUniqueId, pair.defenderUniqueId));
  DPSInfo& info = known == list.end() ? list.emplace_back(pair) : *known;
  info.damages.push_back(hit);
  info.totalDamage += hit.damage;
  const float span = hit.damageTime - info.firstDamageTime;
  info.dps = static_cast<float>(info.totalDamage) / (span > 0 ? span : 1);
}

}  // namespace

Ref<DPSChecker> DPSChecker::Instance() {
  static Ref<DPSChecker> instance;
  if (!instance) instance = World::FindByName("MainCamera")->AddComponent<DPSChecker>();
  return instance;
}

// Recording stays on or off as it was, and the field id is kept.
void DPSChecker::Clear() {
  attackersInfo = {};
  defendersInfo = {};
}

void DPSChecker::Damage(DPSCharacterType owner, int ownerId, int ownerUniqueId, DPSCharacterType target, int targetId,
                        int targetUniqueId, DPSDamageType damageType, int damage, int damageId, int actionId) {
  if (!isChecking) return;
  const DPSInfo pair{owner, ownerId, ownerUniqueId, target, targetId, targetUniqueId, Time::Now()};
  const DPSDamage hit{damageType, Time::Now(), actionId, damageId, damage};
  Record(attackersInfo.at(static_cast<int>(owner)), pair, hit);
  Record(defendersInfo.at(static_cast<int>(target)), pair, hit);
}

DPSChecker::Totals DPSChecker::GetDpsAndTotalDamageOfAttacker(DPSCharacterType attacker, int ownerUniqueId,
                                                              int targetUniqueId) const {
  const auto& list = attackersInfo.at(static_cast<int>(attacker));
  const auto found = std::find_if(list.rbegin(), list.rend(), IsPair(ownerUniqueId, targetUniqueId));
  // A pair without a recorded hit answers zeros.
  return found == list.rend() ? Totals() : Totals{found->dps, found->totalDamage};
}

}  // namespace frame
