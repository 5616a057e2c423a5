#pragma once

#include "engine/math/color.h"
#include "engine/scene/rect_transform.h"

namespace engine {

class Canvas;
class GraphicMesh;

/// Something seen in a node's rectangle, below a canvas.
class Graphic : public Component {
 public:
  Color GetColor() const { return color; }
  void SetColor(Color value) { color = value; }
  float Alpha() const { return color.a; }
  void SetAlpha(float alpha) { color.a = alpha; }

  /// A second factor of the colour, which belongs to the control that this graphic shows.
  Color Tint() const { return tint; }
  void SetTint(Color value) { tint = value; }

  /// Whether pointers hit its rectangle, however transparent it is. Images start with it on and texts with it off.
  bool IsHitTarget() const { return hitTarget; }
  void SetHitTarget(bool value) { hitTarget = value; }

  /// The nearest canvas at or above it, or none.
  Ref<Canvas> GetCanvas() const;

  /// Changes whenever `BuildMesh` would give something else for the same rectangle.
  virtual std::uint32_t MeshStamp() const { return meshStamp; }
  /// Adds its shapes, in the node's space and before its colour is applied.
  virtual void BuildMesh(GraphicMesh& mesh) = 0;

 protected:
  explicit Graphic(bool hitTarget) : hitTarget(hitTarget) {}

  void NoteMeshChange() { ++meshStamp; }

  /// Sets a field that the mesh depends on.
  template <class T>
  void Change(T& field, const T& value) {
    if (field == value) return;
    field = value;
    NoteMeshChange();
  }

 private:
  Color color;
  bool hitTarget;
  FIELDS(color, hitTarget)

  Color tint;
  std::uint32_t meshStamp = 0;
};

}  // namespace engine
