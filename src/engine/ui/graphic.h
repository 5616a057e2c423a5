#pragma once

#include "engine/math/color.h"
#include "engine/scene/rect_transform.h"

namespace engine {

class Canvas;
class GraphicMesh;

/// Something seen in a node's rectangle, below a canvas.
class Graphic : public Component {
 public:
  ~Graphic() override;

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

  /// Its shapes, in the node's space and before its colour is applied. Built again only after a change.
  const GraphicMesh& Shapes();

 protected:
  explicit Graphic(bool hitTarget);

  virtual void BuildMesh(GraphicMesh& mesh) = 0;
  /// Changes whenever `BuildMesh` would give something else for the same rectangle.
  virtual std::uint32_t MeshStamp() const { return meshStamp; }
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
  std::unique_ptr<GraphicMesh> shapes;
  std::uint32_t builtStamp = 0;
  Rect builtRect;
};

}  // namespace engine
