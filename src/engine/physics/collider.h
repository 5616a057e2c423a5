#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/solid.h"
#include "engine/scene/component.h"

namespace engine {

/// A volume that queries find and triggers notice; nothing is pushed. It follows its node's pose, and is not there
/// while disabled, inactive or scaled to 0.
class Collider : public Component {
 public:
  /// In the node's own space.
  Vector3 Center() const { return center; }

  /// Raised with the other collider, once a frame at most, when the two begin to overlap and either is a trigger.
  Event<Ref<Collider>>& OnTriggerEnter() { return onTriggerEnter; }
  /// Raised when they part, also because one was switched off; not for one that was destroyed.
  Event<Ref<Collider>>& OnTriggerExit() { return onTriggerExit; }

 protected:
  template <class T>
  void Reshape(T& field, const T& value) {
    field = value;
    Reshaped();
  }

  Vector3 center;
  bool isTrigger = false;
  FIELDS(center, isTrigger)

 private:
  friend class ColliderSet;

  /// Its size in the world, given the node's scale there.
  virtual Solid Shape(Vector3 scale) const = 0;

  void WhenEnabled() final;
  void WhenDisabled() final;
  void Reshaped() const;

  /// Its place in the set while it is there.
  std::int32_t setSlot = -1;
  Event<Ref<Collider>> onTriggerEnter;
  Event<Ref<Collider>> onTriggerExit;
  /// Those whose entry was reported.
  std::vector<Ref<Collider>> touching;
};

class BoxCollider final : public Collider {
 public:
  Vector3 Size() const { return size; }
  void SetSize(Vector3 value) { Reshape(size, value); }

 private:
  Solid Shape(Vector3 scale) const override;

  Vector3 size = Vector3::One;
  FIELDS_WITH(Collider, size)
};

class SphereCollider final : public Collider {
 public:
  float Radius() const { return radius; }
  void SetRadius(float value) { Reshape(radius, value); }

 private:
  Solid Shape(Vector3 scale) const override;

  float radius = 0.5f;
  FIELDS_WITH(Collider, radius)
};

/// Stands along the node's y axis.
class CapsuleCollider final : public Collider {
 public:
  float Radius() const { return radius; }
  void SetRadius(float value) { Reshape(radius, value); }
  /// From tip to tip.
  float Height() const { return height; }

 private:
  Solid Shape(Vector3 scale) const override;

  float radius = 0.5f;
  float height = 2;
  FIELDS_WITH(Collider, radius, height)
};

}  // namespace engine
