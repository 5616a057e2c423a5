/*
 * Hands out effects and takes them back, sorted first by managed level and then by effect id. Pool
 * makes effects ahead of need, Release prefers a free one over a new one, and Retain finds the
 * right pool from the level and id that the effect carries.
 */
#include "frame/effects/effect_pools.h"

#include "engine/core/enum_names.h"
#include "engine/scene/component_type.h"

namespace frame {

REGISTER_COMPONENT(EffectPools)

void EffectPools::Pool(int masterEffectId, int maxPoolCount, EffectManagedLevel managedLevel) {
  EffectPool& pool = SetOf(managedLevel)[masterEffectId];
  while (pool.GetPoolCount() < maxPoolCount) {
    const auto effect = EffectObject::Create(masterEffectId, GetNode(), managedLevel);
    // Without this return the loop would never end, since the count cannot grow when creation
    // fails.
    if (!effect) return;
    pool.Retain(effect);
  }
}

Ref<EffectObject> EffectPools::Release(int masterEffectId, EffectManagedLevel managedLevel) {
  const auto free = SetOf(managedLevel)[masterEffectId].Release();
  return free ? free : EffectObject::Create(masterEffectId, GetNode(), managedLevel);
}

void EffectPools::Retain(Ref<EffectObject> effect) {
  // A following effect goes with the character that it followed.
  if (!effect) return;
  effect->GetNode().SetParent(GetNode(), Keep::World);
  // This pool does not check for duplicates: an effect given back twice would later be handed to
  // two owners.
  SetOf(effect->ManagedLevel())[effect->MasterEffectId()].Retain(effect);
}

void EffectPools::Trash(int masterEffectId) {
  for (PoolsById* set : {&battleEffectPools, &homeEffectPools, &commonEffectPools}) {
    // The pool leaves the map before its effects are destroyed; a set without this id is passed
    // over.
    if (auto removed = set->extract(masterEffectId)) removed.mapped().Destroy();
  }
}

void EffectPools::TrashByManagedLevel(EffectManagedLevel managedLevel) {
  for (auto& [id, pool] : std::exchange(SetOf(managedLevel), {})) pool.Destroy();
}

void EffectPools::TrashAll() {
  for (const auto level : AllValuesOf<EffectManagedLevel>()) TrashByManagedLevel(level);
}

void EffectPools::Reset() {
  // Emptying the pools first keeps them from holding references to the children destroyed next.
  TrashAll();
  for (const auto& effect : GetNode().Children()) effect->Destroy();
}

EffectPools::PoolsById& EffectPools::SetOf(EffectManagedLevel managedLevel) {
  if (managedLevel == EffectManagedLevel::Battle) return battleEffectPools;
  return managedLevel == EffectManagedLevel::Home ? homeEffectPools : commonEffectPools;
}

}  // namespace frame
