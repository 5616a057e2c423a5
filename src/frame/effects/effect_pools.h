#pragma once

#include <map>

#include "frame/core/pool.h"
#include "frame/core/singleton_behaviour.h"
#include "frame/effects/effect_object.h"

namespace frame {

using EffectPool = PoolBase<EffectObject>;

/// Keeps stopped effects for reuse, one pool per effect id in each of three sets.
class EffectPools : public SingletonBehaviour<EffectPools> {
 public:
  /// Fills the pool up to that many free effects. Does nothing while the template is not preloaded.
  void Pool(int masterEffectId, int maxPoolCount, EffectManagedLevel managedLevel);
  void PoolCommonEffect(int id, int maxPoolCount) { Pool(id, maxPoolCount, EffectManagedLevel::Common); }
  void PoolBattleEffect(int id, int maxPoolCount) { Pool(id, maxPoolCount, EffectManagedLevel::Battle); }
  void PoolHomeEffect(int id, int maxPoolCount) { Pool(id, maxPoolCount, EffectManagedLevel::Home); }

  /// Takes an effect out, or makes one; none while its template is not preloaded.
  Ref<EffectObject> Release(int masterEffectId, EffectManagedLevel managedLevel);
  Ref<EffectObject> ReleaseCommonEffect(int id) { return Release(id, EffectManagedLevel::Common); }
  Ref<EffectObject> ReleaseBattleEffect(int id) { return Release(id, EffectManagedLevel::Battle); }
  Ref<EffectObject> ReleaseHomeEffect(int id) { return Release(id, EffectManagedLevel::Home); }

  /// Gives an effect back, without stopping it.
  void Retain(Ref<EffectObject> effect);

  // These destroy free effects only.
  void Trash(int masterEffectId);
  void TrashByManagedLevel(EffectManagedLevel managedLevel);
  void TrashCommonEffect() { TrashByManagedLevel(EffectManagedLevel::Common); }
  void TrashBattleEffect() { TrashByManagedLevel(EffectManagedLevel::Battle); }
  void TrashHomeEffect() { TrashByManagedLevel(EffectManagedLevel::Home); }
  void TrashAll();
  /// Also destroys what the owners that a soft restart cut off never gave back.
  void Reset();

 private:
  using PoolsById = std::map<int, EffectPool>;

  PoolsById& SetOf(EffectManagedLevel managedLevel);

  PoolsById commonEffectPools, battleEffectPools, homeEffectPools;
};

}  // namespace frame
