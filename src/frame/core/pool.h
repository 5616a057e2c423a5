#pragma once

#include <algorithm>
#include <deque>

#include "frame/vocabulary.h"

namespace frame {

/// Finished components kept for reuse, the longest unused first. Mind the direction of the names: the pool *releases*
/// an object to its caller, and *retains* one that is given back.
template <class T>
class PoolBase {
 public:
  /// Takes an object out, as it lies; none when the pool is empty.
  Ref<T> Release() {
    if (pool.empty()) return nullptr;
    const Ref<T> taken = pool.front();
    pool.pop_front();
    return taken;
  }

  void Retain(Ref<T> object) { pool.push_back(object); }
  int GetPoolCount() const { return static_cast<int>(pool.size()); }
  bool Contains(Ref<T> object) const { return std::find(pool.begin(), pool.end(), object) != pool.end(); }

  /// Destroys the nodes of the free objects. Those taken out are not touched.
  void Destroy() {
    for (const Ref<T>& object : std::exchange(pool, {})) {
      if (object) object->GetNode().Destroy();
    }
  }

 private:
  std::deque<Ref<T>> pool;
};

/// A pool that keeps its free objects under its own node, and never the same one twice.
template <class T>
class ComponentPool : public Component {
 public:
  Ref<T> Release() { return pool.Release(); }

  void Retain(Ref<T> object) {
    if (pool.Contains(object)) return;
    pool.Retain(object);
    object->GetNode().SetParent(GetNode(), Keep::World);
  }

  int GetPoolCount() const { return pool.GetPoolCount(); }
  void Destroy() { pool.Destroy(); }

 private:
  PoolBase<T> pool;
};

}  // namespace frame
