#include "engine/ui/graphic.h"

#include "engine/ui/canvas.h"
#include "engine/ui/drawing/graphic_mesh.h"

namespace engine {

Graphic::Graphic(bool hitTarget) : hitTarget(hitTarget) {}
Graphic::~Graphic() = default;

const GraphicMesh& Graphic::Shapes() {
  const Rect& rect = GetRect().LocalRect();
  const std::uint32_t stamp = MeshStamp();
  if (shapes && builtStamp == stamp && builtRect == rect) return *shapes;
  if (!shapes) shapes = std::make_unique<GraphicMesh>();
  builtStamp = stamp;
  builtRect = rect;
  shapes->Clear();
  BuildMesh(*shapes);
  return *shapes;
}

}  // namespace engine
