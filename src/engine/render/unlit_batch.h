#pragma once

#include <span>
#include <utility>

#include "engine/render/gl.h"
#include "engine/render/renderer.h"

namespace engine {

/// Gathers unlit triangles in world space, so that a run of them on one texture is one draw call.
/// Only a drawable whose order says `isBatched` may add to it.
class UnlitBatch {
 public:
  /// The batch, ready for triangles of that kind. Null stands for no texture.
  static UnlitBatch& For(const DrawPass& pass, const Texture* texture, Blending blending);
  static void Flush();

  UnlitBatch();

  /// `right` and `up` reach from the centre to the edges.
  void AddQuad(Vector3 center, Vector3 right, Vector3 up, const Rect& uv, Color color);
  /// Each vertex is placed by the matrix of its joint.
  void AddMesh(const Mesh& mesh, std::span<const Matrix> joints, Color tint);

 private:
  struct Vertex {
    Vector3 position;
    PackedColor color;
    Vector2 uv;
  };

  PackedColor Premultiplied(Color color) const;

  gl::Program plainProgram;
  gl::Program texturedProgram;
  gl::Geometry geometry;
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  Matrix viewProjection;
  const Texture* texture = nullptr;
  Blending blending = Blending::Transparent;
};

/// The world directions of a flat picture's width and height, as long as one unit of its node.
std::pair<Vector3, Vector3> FacingAxes(Facing facing, const DrawPass& pass, const Matrix& toWorld);

}  // namespace engine
