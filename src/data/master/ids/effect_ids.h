/*
 * Names effect ids and groups them into arrays by use, so a run can load them before they are
 * played. Each id named here stands in exactly one array.
 */
#pragma once

#include <array>

/// The effects that the code plays by itself; all others are named by table rows.
namespace data::EffectId {

// A new condition also needs an entry in StatusConditionEffectIds below, since the array is
// written out by hand.
inline constexpr int StatusConditionPoison = 900001;
inline constexpr int StatusConditionFire = 900002;
inline constexpr int StatusConditionFreeze = 900003;
inline constexpr int StatusConditionThunder = 900004;
inline constexpr int StatusConditionSlow = 900005;
inline constexpr int StatusConditionStun = 900006;
inline constexpr int HitType1 = 910001;
inline constexpr int ElementBallFire = 920001;
inline constexpr int ElementBallFreeze = 920002;
inline constexpr int ElementBallThunder = 920003;
inline constexpr int ElementBallPoison = 920004;
inline constexpr int ElementBallKnockback = 920005;
inline constexpr int Dead = 999001;
inline constexpr int Spawn = 999002;
inline constexpr int Door = 999003;
inline constexpr int FieldEventCharaComplete = 999004;
inline constexpr int SkillBarrier = 999005;
// Numbered far from the ids above, so code cannot tell these effects by a number range; the arrays
// do the grouping.
inline constexpr int GotSkill = 35;

// What a run loads in advance.
inline constexpr std::array StatusConditionEffectIds = {StatusConditionPoison, StatusConditionFire,
                                                        StatusConditionFreeze, StatusConditionThunder,
                                                        StatusConditionSlow,   StatusConditionStun};
// The array's size is deduced from its entries, here one, so another hit effect needs only to be
// added to the braces.
inline constexpr std::array BattleHitEffectIds = {HitType1};
inline constexpr std::array ElementBallIds = {ElementBallFire, ElementBallFreeze, ElementBallThunder, ElementBallPoison,
                                              ElementBallKnockback};
// Gathers the effects that belong to no condition, hit or ball, GotSkill included.
inline constexpr std::array BattleCommonEffectIds = {Dead,         Spawn,   Door, FieldEventCharaComplete,
                                                     SkillBarrier, GotSkill};

}  // namespace data::EffectId
