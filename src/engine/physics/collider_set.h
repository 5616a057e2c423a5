#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/physics/collider.h"

namespace engine {

/// The enabled colliders with their places in the world, in a grid of square cells across x and z, so that a query
/// meets only the colliders near it. It raises the trigger events once a frame.
/// A collider is placed again only after its node moved or its shape changed; a query answers in the order in which the
/// colliders were enabled, as a plain list of them would.
class ColliderSet {
 public:
  static ColliderSet& Get();

  ColliderSet();

  void Add(Collider& collider);
  void Remove(Collider& collider);
  void Reshaped(const Collider& collider);

  /// Calls `visit(collider, solid)` for those whose bounds meet the box, in the order in which they were enabled. It
  /// must not change the scene.
  template <class Visit>
  void ForEachNear(Vector3 center, Vector3 reach, Visit&& visit) {
    std::vector<std::uint32_t> near = std::exchange(spareList, {});
    FindNear(center, reach, near);
    for (const std::uint32_t slot : near) visit(*entries[slot].collider, entries[slot].solid);
    near.clear();
    spareList = std::move(near);
  }

 private:
  /// Cells from `x0` to `x1` and from `z0` to `z1`, both included.
  struct Cells {
    std::int32_t x0, x1, z0, z1;
    bool operator==(const Cells&) const = default;
  };

  enum class Where : std::uint8_t { Nowhere, InCells, Everywhere };

  struct Entry {
    /// None in a free slot. It leaves the set when it is disabled, and so before it is destroyed.
    Collider* collider = nullptr;
    Solid solid;
    Vector3 reach;
    /// The order in which it was enabled.
    std::uint64_t arrival = 0;
    Cells cells{};
    /// In no cell while it has no size; in none but always considered while it spans too many.
    Where where = Where::Nowhere;
    bool isStale = false;
    std::uint64_t lastQuery = 0;
  };

  static constexpr float CellSize = 2;
  /// Wider than this along either axis, a collider is considered by every query instead.
  static constexpr std::int32_t MostCellsAcross = 32;

  static Solid SolidOf(const Collider& collider);
  static std::optional<Cells> CellsOf(Vector3 center, Vector3 reach, float margin);
  static void WhenMoved(const Node& node);
  static std::uint64_t KeyOf(std::int32_t x, std::int32_t z);

  void MarkStale(std::uint32_t slot);
  void Place(std::uint32_t slot);
  void Unplace(std::uint32_t slot);
  void FindNear(Vector3 center, Vector3 reach, std::vector<std::uint32_t>& near);

  void RaiseTriggers();
  void RaiseTriggersOf(const Ref<Collider>& collider);
  std::vector<Ref<Collider>> FindTouching(const Collider& collider);

  std::vector<Entry> entries;
  std::vector<std::uint32_t> freeSlots;
  std::uint64_t arrivals = 0;
  std::uint32_t liveCount = 0;
  std::unordered_map<std::uint64_t, std::vector<std::uint32_t>> grid;
  std::vector<std::uint32_t> everywhere;
  std::unordered_map<const Node*, std::vector<std::uint32_t>> slotsByNode;
  std::vector<std::uint32_t> stale;
  std::uint64_t queries = 0;
  std::vector<std::uint32_t> spareList;
  /// Switched off while touching others.
  std::vector<Ref<Collider>> leaving;
};

}  // namespace engine
