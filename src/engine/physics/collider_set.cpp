/*
 * Keeps each enabled collider in a reusable slot and files that slot under the grid cells its
 * bounds cover. A move or a new shape just marks the slot stale; the next FindNear places it again
 * before answering. In the trigger phase, colliders with listeners, and those that left while
 * touching others, are queried afresh and compared with their last contacts. The grid and the
 * other lists hold slot numbers, so Add, Place and Remove have to keep them in step with the
 * entries.
 */
#include "engine/physics/collider_set.h"

#include <algorithm>
#include <cmath>

#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "engine/core/per_boot.h"

namespace engine {
namespace {

PerBoot<ColliderSet> colliders;

bool Holds(const std::vector<Ref<Collider>>& list, const Ref<Collider>& collider) {
  return std::find(list.begin(), list.end(), collider) != list.end();
}

// Fills the hole with the last element, so a list does not keep its order; FindNear sorts by
// arrival for that reason.
void EraseOne(std::vector<std::uint32_t>& list, std::uint32_t slot) {
  const auto found = std::find(list.begin(), list.end(), slot);
  if (found == list.end()) return;
  *found = list.back();
  list.pop_back();
}

}  // namespace

ColliderSet& ColliderSet::Get() { return *colliders; }

ColliderSet::ColliderSet() {
  FrameLoop::Add(Phase::Triggers, [this] { RaiseTriggers(); });
  Node::SetPoseWatcher(&ColliderSet::WhenMoved);
}

void ColliderSet::Add(Collider& collider) {
  std::uint32_t slot = 0;
  if (freeSlots.empty()) {
    slot = static_cast<std::uint32_t>(entries.size());
    entries.emplace_back();
  } else {
    slot = freeSlots.back();
    freeSlots.pop_back();
  }
  Entry& entry = entries[slot];
  // A new entry starts as Nowhere, which tells Place that no cell holds the slot yet.
  entry = Entry{.collider = &collider, .arrival = ++arrivals};
  collider.setSlot = static_cast<std::int32_t>(slot);
  ++liveCount;
  const Node& node = collider.GetNode();
  slotsByNode[&node].push_back(slot);
  const_cast<Node&>(node).AddPoseWatch();
  Place(slot);
}

void ColliderSet::Remove(Collider& collider) {
  if (collider.setSlot >= 0) {
    const auto slot = static_cast<std::uint32_t>(collider.setSlot);
    // Has to run before the entry is reset, because it reads there which cells hold the slot.
    Unplace(slot);
    const Node& node = collider.GetNode();
    const_cast<Node&>(node).RemovePoseWatch();
    if (const auto found = slotsByNode.find(&node); found != slotsByNode.end()) {
      EraseOne(found->second, slot);
      if (found->second.empty()) slotsByNode.erase(found);
    }
    entries[slot] = Entry{};
    freeSlots.push_back(slot);
    collider.setSlot = -1;
    --liveCount;
  }
  // Its listeners still have to hear of the partings; RaiseTriggers does that in its next run.
  if (!collider.touching.empty()) leaving.emplace_back(collider);
}

void ColliderSet::Reshaped(const Collider& collider) {
  if (collider.setSlot >= 0) MarkStale(static_cast<std::uint32_t>(collider.setSlot));
}

void ColliderSet::WhenMoved(const Node& node) {
  ColliderSet* set = colliders.IfMade();
  if (!set) return;
  if (const auto found = set->slotsByNode.find(&node); found != set->slotsByNode.end()) {
    for (const std::uint32_t slot : found->second) set->MarkStale(slot);
  }
}

void ColliderSet::MarkStale(std::uint32_t slot) {
  // Keeps a node that moves many times between two queries from listing its slot each time.
  if (std::exchange(entries[slot].isStale, true)) return;
  stale.push_back(slot);
}

Solid ColliderSet::SolidOf(const Collider& collider) {
  const Node& node = collider.GetNode();
  const Vector3 scale = node.WorldScale();
  // A mirrored node has a negative scale; without the absolute value, -2 on a box of size 1 would
  // give a half extent of -1 instead of 1.
  Solid solid = collider.Shape({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
  solid.center = node.TransformPoint(collider.center);
  solid.rotation = node.Rotation();
  return solid;
}

std::optional<ColliderSet::Cells> ColliderSet::CellsOf(Vector3 center, Vector3 reach, float margin) {
  // A centre of 3 with a reach of 1.5 spans 1.5 to 4.5, so cells 0 to 2. Rounding down, not toward
  // zero, puts -0.5 in cell -1.
  const float x0 = std::floor((center.x - reach.x - margin) / CellSize);
  const float x1 = std::floor((center.x + reach.x + margin) / CellSize);
  const float z0 = std::floor((center.z - reach.z - margin) / CellSize);
  const float z1 = std::floor((center.z + reach.z + margin) / CellSize);
  // Also false for what is not a number.
  const bool isSmall = x1 - x0 < MostCellsAcross && z1 - z0 < MostCellsAcross && std::abs(x0) < 1e9f &&
                       std::abs(z0) < 1e9f && std::abs(x1) < 1e9f && std::abs(z1) < 1e9f;
  // The limit of 1e9 keeps the casts below within 32 bits, and the limit on width keeps a collider
  // to 32 by 32 cells at most.
  if (!isSmall) return std::nullopt;
  return Cells{static_cast<std::int32_t>(x0), static_cast<std::int32_t>(x1), static_cast<std::int32_t>(z0),
               static_cast<std::int32_t>(z1)};
}

std::uint64_t ColliderSet::KeyOf(std::int32_t x, std::int32_t z) {
  // Without the inner cast of z, a negative one would be sign-extended over the upper half, and
  // all x would share a key.
  return static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32 | static_cast<std::uint32_t>(z);
}

void ColliderSet::Place(std::uint32_t slot) {
  Entry& entry = entries[slot];
  entry.isStale = false;
  entry.solid = SolidOf(*entry.collider);
  entry.reach = entry.solid.Reach();
  Where where = Where::Nowhere;
  std::optional<Cells> cells;
  if (entry.reach != Vector3::Zero) {
    cells = CellsOf(entry.solid.center, entry.reach, 0);
    where = cells ? Where::InCells : Where::Everywhere;
  }
  // The solid and reach are already renewed, so a move within the same cells leaves the grid
  // alone.
  if (where == entry.where && (where != Where::InCells || *cells == entry.cells)) return;
  // Unplace walks the old cells stored in the entry, so the new ones may be written only after it.
  Unplace(slot);
  entry.where = where;
  if (where == Where::Everywhere) everywhere.push_back(slot);
  if (where != Where::InCells) return;
  entry.cells = *cells;
  for (std::int32_t x = cells->x0; x <= cells->x1; ++x) {
    for (std::int32_t z = cells->z0; z <= cells->z1; ++z) grid[KeyOf(x, z)].push_back(slot);
  }
}

void ColliderSet::Unplace(std::uint32_t slot) {
  Entry& entry = entries[slot];
  if (entry.where == Where::Everywhere) EraseOne(everywhere, slot);
  if (entry.where == Where::InCells) {
    for (std::int32_t x = entry.cells.x0; x <= entry.cells.x1; ++x) {
      for (std::int32_t z = entry.cells.z0; z <= entry.cells.z1; ++z) {
        const auto cell = grid.find(KeyOf(x, z));
        EraseOne(cell->second, slot);
        // Dropping empty cells keeps the grid from growing with all the ground that colliders have
        // crossed.
        if (cell->second.empty()) grid.erase(cell);
      }
    }
  }
  entry.where = Where::Nowhere;
}

void ColliderSet::FindNear(Vector3 center, Vector3 reach, std::vector<std::uint32_t>& near) {
  for (const std::uint32_t slot : stale) {
    // A listed slot may since have been freed, or freed and reused, and can then be listed twice;
    // the two checks skip what needs no placing.
    if (entries[slot].collider && entries[slot].isStale) Place(slot);
  }
  stale.clear();
  const std::uint64_t query = ++queries;
  const auto consider = [&](std::uint32_t slot) {
    Entry& entry = entries[slot];
    // A collider spanning several cells is met once in each; the query's number lets it through
    // the first time only.
    if (std::exchange(entry.lastQuery, query) == query || entry.where == Where::Nowhere) return;
    const Vector3 gap = entry.solid.center - center, limit = entry.reach + reach;
    if (std::abs(gap.x) <= limit.x && std::abs(gap.z) <= limit.z && std::abs(gap.y) <= limit.y) near.push_back(slot);
  };
  // A little wider than the box, so that rounding cannot keep out a collider that the test above lets in.
  const float margin = 0.01f + 1e-5f * (std::abs(center.x) + std::abs(center.z) + reach.x + reach.z);
  const auto cells = CellsOf(center, reach, margin);
  const auto cellCount = cells ? std::int64_t{cells->x1 - cells->x0 + 1} * (cells->z1 - cells->z0 + 1) : 0;
  // Looking up more cells than there are colliders costs more than a scan: 10 by 10 cells with 40
  // colliders take this branch. The scan also meets those in everywhere.
  if (!cells || cellCount > liveCount) {
    for (std::uint32_t slot = 0; slot < entries.size(); ++slot) {
      if (entries[slot].collider) consider(slot);
    }
  } else {
    for (std::int32_t x = cells->x0; x <= cells->x1; ++x) {
      for (std::int32_t z = cells->z0; z <= cells->z1; ++z) {
        const auto cell = grid.find(KeyOf(x, z));
        if (cell == grid.end()) continue;
        for (const std::uint32_t slot : cell->second) consider(slot);
      }
    }
    for (const std::uint32_t slot : everywhere) consider(slot);
  }
  std::sort(near.begin(), near.end(),
            [this](std::uint32_t a, std::uint32_t b) { return entries[a].arrival < entries[b].arrival; });
}

void ColliderSet::RaiseTriggers() {
  // Emptied first, so that a collider switched off by a listener during this run waits for the
  // next one.
  std::vector<Ref<Collider>> listening = std::exchange(leaving, {});
  std::vector<const Entry*> listeners;
  for (const Entry& entry : entries) {
    const Collider* collider = entry.collider;
    if (collider && (!collider->onTriggerEnter.IsEmpty() || !collider->onTriggerExit.IsEmpty())) {
      listeners.push_back(&entry);
    }
  }
  std::sort(listeners.begin(), listeners.end(), [](const Entry* a, const Entry* b) { return a->arrival < b->arrival; });
  // Turned into Refs before any listener runs: one that enables a collider can make entries grow,
  // which would leave these pointers dangling.
  for (const Entry* entry : listeners) listening.emplace_back(*entry->collider);
  for (const auto& collider : listening) {
    if (collider) RaiseTriggersOf(collider);
  }
}

void ColliderSet::RaiseTriggersOf(const Ref<Collider>& collider) {
  const auto now = FindTouching(*collider);
  // Stored before the events go out, so that if a listener disables this collider, Remove sees its
  // present contacts and queues it.
  const auto before = std::exchange(collider->touching, now);
  // A listener may destroy either side.
  for (const auto& other : before) {
    if (collider && other && !Holds(now, other)) Guarded("a trigger", [&] { collider->onTriggerExit(other); });
  }
  for (const auto& other : now) {
    if (collider && other && !Holds(before, other)) Guarded("a trigger", [&] { collider->onTriggerEnter(other); });
  }
}

std::vector<Ref<Collider>> ColliderSet::FindTouching(const Collider& collider) {
  std::vector<Ref<Collider>> touching;
  const Solid own = SolidOf(collider);
  // For a collider that was switched off, the empty result turns its earlier contacts into exits.
  if (!collider.IsActiveAndEnabled() || own.Reach() == Vector3::Zero) return touching;
  ForEachNear(own.center, own.Reach(), [&](Collider& other, const Solid& solid) {
    const bool canTrigger = &other != &collider && (collider.isTrigger || other.isTrigger);
    if (canTrigger && own.Overlaps(solid)) touching.emplace_back(other);
  });
  return touching;
}

}  // namespace engine
