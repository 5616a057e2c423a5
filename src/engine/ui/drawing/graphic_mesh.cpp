#include "engine/ui/drawing/graphic_mesh.h"

namespace engine {

void GraphicMesh::Clear() {
  runs.clear();
  quads.clear();
  ++stamp;
}

void GraphicMesh::Use(Paint paint, std::shared_ptr<Texture> texture) {
  runs.push_back({paint, std::move(texture), quads.size(), 0});
}

void GraphicMesh::Add(const Quad& quad) {
  Run& run = runs.back();
  if (run.count++ == 0) run.min = run.max = quad.corners[0].position;
  for (const Corner& corner : quad.corners) {
    run.min = Min(run.min, corner.position);
    run.max = Max(run.max, corner.position);
  }
  quads.push_back(quad);
}

void GraphicMesh::Add(const Rect& area, const Rect& uv, std::optional<Color> ownColor, float edge) {
  if (area.width <= 0 || area.height <= 0) return;
  const auto at = [&](Vector2 share) { return Corner{area.PointAt(share), uv.PointAt(share)}; };
  Add({{at({0, 0}), at({0, 1}), at({1, 1}), at({1, 0})}, ownColor, edge});
}

}  // namespace engine
