/*
 * Loads the run's shared effects with their sounds and fills the battle pools with instances of
 * them. The list of requested ids ties the two halves together: Preload adds an id for each
 * request, and Unload undoes the requests one by one.
 */
#include "field/run/flow/field_common_effect_cache.h"

#include <span>

#include "data/master/ids/effect_ids.h"
#include "frame/effects/effect_pools.h"
#include "frame/resources/resource_preloader.h"

namespace field {
namespace {

int PoolCountOfCommonEffect(int effectId) {
  switch (effectId) {
    case EffectId::Door:
    // These three need a single instance and the barrier two, while other common effects get 15.
    case EffectId::FieldEventCharaComplete:
    case EffectId::GotSkill: return 1;
    case EffectId::SkillBarrier: return 2;
    default: return FieldCommonEffectCache::CommonEffectPoolCount;
  }
}

}  // namespace

Routine FieldCommonEffectCache::Preload() {
  std::vector<Routine> requests;
  const auto request = [&](std::span<const int> effectIds, std::optional<int> poolCount) {
    for (auto id = effectIds.rbegin(); id != effectIds.rend(); ++id) {
      requests.push_back(Preload(*id, poolCount.value_or(PoolCountOfCommonEffect(*id))));
    }
  };
  request(EffectId::StatusConditionEffectIds, ConditionEffectPoolCount);
  request(EffectId::BattleHitEffectIds, HitEffectPoolCount);
  request(EffectId::ElementBallIds, ElementBallEffectPoolCount);
  // The same ids as the line above, so each ball is requested twice and pooled 1 + 1 times. It is
  // also listed twice, and Unload releases it twice.
  request(EffectId::ElementBallIds, GotSkillEffectPoolCount);
  request(EffectId::BattleCommonEffectIds, std::nullopt);
  co_await WhenAll(std::move(requests));
}

Routine FieldCommonEffectCache::Preload(int effectId, int poolCount) {
  // Noted before the wait, so that Unload also covers an effect whose load has not finished.
  preloadedMasterEffectIds.push_back(effectId);
  co_await ResourcePreloader::Instance()->PreloadEffectAndSound(effectId);
  if (poolCount > 0) EffectPools::Instance()->PoolBattleEffect(effectId, poolCount);
}

void FieldCommonEffectCache::Unload() {
  // The list is emptied first, so a second Unload finds nothing to release.
  for (const int effectId : std::exchange(preloadedMasterEffectIds, {})) {
    EffectPools::Instance()->Trash(effectId);
    ResourcePreloader::Instance()->UnloadPreloadedEffectAndSound(effectId);
  }
}

}  // namespace field
