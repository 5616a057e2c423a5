#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace engine {

namespace gl {
class Geometry;
}

/// A colour as vertices hold it.
struct PackedColor {
  PackedColor() = default;
  PackedColor(Color color);
  Color Unpacked() const;

  std::array<std::uint8_t, 4> channels{255, 255, 255, 255};
};

struct MeshVertex {
  Vector3 position;
  PackedColor color;
  Vector2 uv;
  Vector3 normal = Vector3::Up;
  /// The model joint that carries it.
  std::uint8_t joint = 0;
  /// 255 keeps its full colour in any light.
  std::uint8_t glow = 0;
  /// 255 has the highlight of polished metal.
  std::uint8_t gloss = 0;
  /// 1 for the inside-out shell that, pushed out along its normals, draws an outline.
  std::uint8_t isOutline = 0;
};

/// A run of neighbouring triangles, which a camera that cannot see its sphere need not be given.
struct MeshChunk {
  std::size_t firstIndex = 0;
  std::size_t indexCount = 0;
  Vector3 center;
  float radius = 0;
};

/// Neighbouring chunks, which a camera that cannot see their sphere passes over at once.
struct MeshChunkGroup {
  std::size_t firstChunk = 0;
  std::size_t chunkCount = 0;
  Vector3 center;
  float radius = 0;
};

/// The corners of a box that holds vertices.
struct MeshBox {
  Vector3 low, high;
  bool isEmpty = true;

  void Add(Vector3 point) {
    low = isEmpty ? point : Min(low, point);
    high = isEmpty ? point : Max(high, point);
    isEmpty = false;
  }
};

/// Triangles that do not change; a shape that does is a new mesh each time, which is cheap. Clockwise is the front,
/// and unlit materials show both sides.
class Mesh {
 public:
  /// Without indices, each three vertices make a triangle. Throws for an index out of range.
  explicit Mesh(std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices = {});
  ~Mesh();

  const std::vector<MeshVertex>& Vertices() const { return vertices; }
  const std::vector<std::uint32_t>& Indices() const { return indices; }
  int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
  /// Never the same for two meshes of one process.
  std::uint64_t Serial() const { return serial; }

  /// The triangles in their order, cut wherever the next one would make a run wider than `ChunkExtent` on any axis.
  /// Worked out on the first call.
  const std::vector<MeshChunk>& Chunks() const;
  static constexpr float ChunkExtent = 1;
  /// The chunks in runs of up to `ChunksPerGroup`, each in a sphere that holds theirs.
  const std::vector<MeshChunkGroup>& ChunkGroups() const;
  static constexpr std::size_t ChunksPerGroup = 16;
  /// The box that holds every vertex.
  const MeshBox& Box() const { return box; }
  /// For each joint, the box that holds the vertices that it carries, in the space that they are given in.
  const std::vector<MeshBox>& JointBoxes() const { return jointBoxes; }

  /// With the program in use. Each is one draw call.
  void Draw() const { Draw(0, indices.size()); }
  void Draw(std::size_t firstIndex, std::size_t count) const;

 private:
  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;
  std::uint64_t serial;
  MeshBox box;
  std::vector<MeshBox> jointBoxes;
  mutable std::unique_ptr<gl::Geometry> geometry;
  mutable std::vector<MeshChunk> chunks;
  mutable std::vector<MeshChunkGroup> chunkGroups;
};

}  // namespace engine
