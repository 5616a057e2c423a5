#pragma once

#include <vector>

#include "engine/physics/collider.h"

namespace engine {

/// The enabled colliders with their places in the world. It raises the trigger events once a frame.
/// A floor has so few colliders that a plain list beats a tree, which every step of every character would disturb.
class ColliderSet {
 public:
  static ColliderSet& Get();

  ColliderSet();

  void Add(Collider& collider);
  void Remove(Collider& collider);

  /// Calls `visit(collider, solid)` for those whose bounds meet the box. It must not change the scene.
  template <class Visit>
  void ForEachNear(Vector3 center, Vector3 reach, Visit&& visit) {
    for (Entry& entry : entries) {
      const Collider& collider = *entry.collider;
      if (entry.poseStamp != collider.GetNode().PoseStamp() || entry.shapeStamp != collider.shapeStamp) Place(entry);
      const Vector3 gap = entry.solid.center - center, limit = entry.reach + reach;
      const bool isNear = std::abs(gap.x) <= limit.x && std::abs(gap.z) <= limit.z && std::abs(gap.y) <= limit.y;
      if (isNear && entry.reach != Vector3::Zero) visit(*entry.collider, entry.solid);
    }
  }

 private:
  struct Entry {
    /// It leaves the set when it is disabled, and so before it is destroyed.
    Collider* collider;
    Solid solid;
    Vector3 reach;
    std::uint32_t poseStamp = 0;
    std::uint32_t shapeStamp = 0;
  };

  static Solid SolidOf(const Collider& collider);
  static void Place(Entry& entry);

  void RaiseTriggers();
  void RaiseTriggersOf(const Ref<Collider>& collider);
  std::vector<Ref<Collider>> FindTouching(const Collider& collider);

  std::vector<Entry> entries;
  /// Switched off while touching others.
  std::vector<Ref<Collider>> leaving;
};

}  // namespace engine
