#pragma once

#include <memory>

#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/ui/sprite.h"

namespace engine {

/// Something in the 3-D world, shown by the cameras that see its node's layer. `SetEnabled` shows and hides it.
class Renderer : public Drawable {
 public:
  void Enqueue(DrawPass& pass) final;

  /// Among transparent things, a higher one is drawn later.
  int sortingOrder = 0;

 protected:
  virtual void EnqueueSeen(DrawPass& pass) = 0;
  /// Its place in the pass, by the distance of its node.
  DrawOrder OrderFor(const DrawPass& pass, Blending blending, Shading shading = Shading::Unlit) const;
  /// What a box in its node's space may cover on the pass's target.
  static Rect AreaOfBox(const DrawPass& pass, const Matrix& toWorld, Vector3 low, Vector3 high);

  FIELDS(sortingOrder)
};

/// Shows a mesh that code has built. Without a mesh it shows nothing.
class MeshRenderer final : public Renderer {
 public:
  void Draw(const DrawPass& pass, int part) override;
  bool Describe(const DrawPass& pass, int part, DrawRecord& record) const override;
  std::optional<Rect> AreaOf(const DrawPass& pass, int part) const override;

  std::shared_ptr<const Mesh> mesh;
  /// Unlit and transparent unless set.
  std::shared_ptr<Material> material = std::make_shared<Material>();

 private:
  void EnqueueSeen(DrawPass& pass) override;

  FIELDS_WITH(Renderer, material)
};

/// How a flat picture stands in the world.
enum class Facing {
  /// Square to the camera.
  Camera,
  /// In its node's x-y plane.
  Upright,
  /// In its node's x-z plane, its top toward +z.
  Flat,
};

/// A sprite in the world, centred on its node.
class SpriteRenderer final : public Renderer {
 public:
  void Draw(const DrawPass& pass, int part) override;
  bool Describe(const DrawPass& pass, int part, DrawRecord& record) const override;
  std::optional<Rect> AreaOf(const DrawPass& pass, int part) const override;

  std::shared_ptr<Sprite> sprite;
  Color color;
  /// In the node's units.
  Vector2 size = Vector2::One;
  Facing facing = Facing::Camera;
  Blending blending = Blending::Transparent;

 private:
  void EnqueueSeen(DrawPass& pass) override;

  FIELDS_WITH(Renderer, sprite, color, size, facing, blending)
};

}  // namespace engine
