#include "engine/physics/collider_set.h"

#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "engine/core/per_boot.h"

namespace engine {
namespace {

PerBoot<ColliderSet> colliders;

bool Holds(const std::vector<Ref<Collider>>& list, const Ref<Collider>& collider) {
  return std::find(list.begin(), list.end(), collider) != list.end();
}

}  // namespace

ColliderSet& ColliderSet::Get() { return *colliders; }

ColliderSet::ColliderSet() {
  FrameLoop::Add(Phase::Triggers, [this] { RaiseTriggers(); });
}

void ColliderSet::Add(Collider& collider) { Place(entries.emplace_back(Entry{&collider})); }

void ColliderSet::Remove(Collider& collider) {
  std::erase_if(entries, [&collider](const Entry& entry) { return entry.collider == &collider; });
  if (!collider.touching.empty()) leaving.emplace_back(collider);
}

Solid ColliderSet::SolidOf(const Collider& collider) {
  const Node& node = collider.GetNode();
  const Vector3 scale = node.WorldScale();
  Solid solid = collider.Shape({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
  solid.center = node.TransformPoint(collider.center);
  solid.rotation = node.Rotation();
  return solid;
}

void ColliderSet::Place(Entry& entry) {
  entry.solid = SolidOf(*entry.collider);
  entry.reach = entry.solid.Reach();
  entry.poseStamp = entry.collider->GetNode().PoseStamp();
  entry.shapeStamp = entry.collider->shapeStamp;
}

void ColliderSet::RaiseTriggers() {
  std::vector<Ref<Collider>> listening = std::exchange(leaving, {});
  for (const Entry& entry : entries) {
    Collider& collider = *entry.collider;
    if (!collider.onTriggerEnter.IsEmpty() || !collider.onTriggerExit.IsEmpty()) listening.emplace_back(collider);
  }
  for (const auto& collider : listening) {
    if (collider) RaiseTriggersOf(collider);
  }
}

void ColliderSet::RaiseTriggersOf(const Ref<Collider>& collider) {
  const auto now = FindTouching(*collider);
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
  if (!collider.IsActiveAndEnabled() || own.Reach() == Vector3::Zero) return touching;
  ForEachNear(own.center, own.Reach(), [&](Collider& other, const Solid& solid) {
    const bool canTrigger = &other != &collider && (collider.isTrigger || other.isTrigger);
    if (canTrigger && own.Overlaps(solid)) touching.emplace_back(other);
  });
  return touching;
}

}  // namespace engine
