/*
 * Samples the node's position after each frame and draws a strip through the samples, turned to
 * face along the pass. AfterFrame ages the points, drops expired ones and appends the head at the
 * back; Draw reads them in that order. Enabling empties the list, so no strip reaches back to
 * where the node was before.
 */
#include "engine/particles/trail_renderer.h"

#include "engine/core/time.h"
#include "engine/render/unlit_batch.h"
#include "engine/scene/component_type.h"

namespace engine {
namespace {

constexpr float ShortestStep = 0.02f;

}  // namespace

REGISTER_COMPONENT(TrailRenderer)

void TrailRenderer::WhenEnabled() {
  Renderer::WhenEnabled();
  Clear();
}

void TrailRenderer::AfterFrame() {
  for (Point& point : points) point.age += Time::Delta();
  std::erase_if(points, [this](const Point& point) { return point.age >= time; });
  const Vector3 head = GetNode().Position();
  if (points.empty() || Distance(head, points.back().position) >= ShortestStep) points.push_back({head});
}

void TrailRenderer::EnqueueSeen(DrawPass& pass) {
  // A strip needs two points, and Draw divides by time.
  if (points.size() >= 2 && time > 0) pass.Add(*this, OrderFor(pass, blending));
}

void TrailRenderer::Draw(const DrawPass& pass, int) {
  // Three vertices across, so that the edges are softer than the middle.
  constexpr std::uint32_t Across = 3;
  constexpr float EdgeAlpha = 0.2f;
  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Vector3 at = points[i].position;
    const Vector3 way = points[std::min(i + 1, points.size() - 1)].position - points[i > 0 ? i - 1 : 0].position;
    // Goes from 1 when new to 0 on expiry: with time 0.2 and age 0.05 it is 0.75, so the colour is
    // read at 0.25.
    const float left = 1 - Clamp01(points[i].age / time);
    const Vector3 side = Cross(way, pass.forward).Normalized() * (width / 2 * left);
    const Color middle = color.At(1 - left) * Color::White.WithAlpha(std::sqrt(left));
    const Color edge = middle.WithAlpha(middle.a * EdgeAlpha);
    const auto row = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {{at - side, edge}, {at, middle}, {at + side, edge}});
    if (i == 0) continue;
    // Corners 0 to 2 are the previous point's row and 3 to 5 this one's, giving four triangles.
    for (const std::uint32_t corner : {0, 1, 4, 0, 4, 3, 1, 2, 5, 1, 5, 4}) indices.push_back(row - Across + corner);
  }
  const Matrix identity;
  UnlitBatch::For(pass, nullptr, blending)
      .AddMesh(Mesh(std::move(vertices), std::move(indices)), {&identity, 1}, Color::White);
}

}  // namespace engine
