/*
 * Checks that a colour share packs to its nearest byte, and that a mesh cuts its triangles into
 * chunks and its chunks into groups with none left out. SquaresInARow builds the meshes, with
 * sizes for which the number of chunks is known beforehand. Both mesh tests walk the ranges with a
 * running `next`, so a gap, an overlap or a change of order fails at the range where it starts.
 */
#include "engine/render/mesh.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

TEST(PackedColor, RoundsEachShareToTheNearestByte) {
  for (int byte = 0; byte <= 255; ++byte) {
    const float share = static_cast<float>(byte) / 255;
    EXPECT_EQ(PackedColor({share, 0, 0, 0}).channels[0], byte);
  }
  // Times 255 this is the float just under a half, which adding a half before cutting off would carry up to 1.
  constexpr float justUnderHalfAStep = 0.0019607842f;
  ASSERT_LT(justUnderHalfAStep * 255, 0.5f);
  // A share of 0.5 is 127.5 steps and goes up to 128; shares outside 0 to 1 stop at the ends.
  const struct {
    float share;
    int byte;
  } cases[] = {{justUnderHalfAStep, 0}, {0.5f / 255, 1}, {0.5f, 128}, {-1, 0}, {2, 255}};
  for (const auto& c : cases) EXPECT_EQ(PackedColor({c.share, 0, 0, 0}).channels[0], c.byte) << c.share;
}

/// Squares half a chunk wide in a row along x, each its two triangles.
Mesh SquaresInARow(int count) {
  // Two squares fill a chunk's width exactly, so 3 squares need 2 chunks and 40 need 20.
  constexpr float Side = Mesh::ChunkExtent / 2;
  std::vector<MeshVertex> corners;
  std::vector<std::uint32_t> indices;
  for (int i = 0; i < count; ++i) {
    const auto first = static_cast<std::uint32_t>(corners.size());
    for (const Vector2 at : {Vector2{0, 0}, {0, 1}, {1, 1}, {1, 0}}) {
      corners.push_back({Vector3{static_cast<float>(i) + at.x, at.y, 0} * Side});
    }
    for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(first + corner);
  }
  return Mesh(std::move(corners), std::move(indices));
}

TEST(Mesh, ChunksCoverItsTrianglesInOrderAndStayNarrow) {
  const struct {
    int squares;
    std::size_t chunks;
  } cases[] = {{1, 1}, {3, 2}, {40, 20}};
  for (const auto& c : cases) {
    const Mesh mesh = SquaresInARow(c.squares);
    std::size_t next = 0;
    for (const MeshChunk& chunk : mesh.Chunks()) {
      EXPECT_EQ(chunk.firstIndex, next);
      EXPECT_GT(chunk.indexCount, 0u);
      // The diagonal of a cube with sides of ChunkExtent is the widest that a chunk may be.
      EXPECT_LE(chunk.radius * 2, Mesh::ChunkExtent * std::sqrt(3.f) + 1e-4f);
      for (std::size_t i = chunk.firstIndex; i < chunk.firstIndex + chunk.indexCount; ++i) {
        EXPECT_LE(Distance(mesh.Vertices()[mesh.Indices()[i]].position, chunk.center), chunk.radius + 1e-4f);
      }
      next += chunk.indexCount;
    }
    EXPECT_EQ(next, mesh.Indices().size()) << c.squares;
    EXPECT_EQ(mesh.Chunks().size(), c.chunks) << c.squares;
  }
}

TEST(Mesh, ChunkGroupsHoldTheirChunksInOrder) {
  // At two squares to a chunk these give 1, 16, 17 and 50 chunks.
  for (const int squares : {1, 32, 33, 100}) {
    const Mesh mesh = SquaresInARow(squares);
    std::size_t next = 0;
    for (const MeshChunkGroup& group : mesh.ChunkGroups()) {
      EXPECT_EQ(group.firstChunk, next);
      EXPECT_GT(group.chunkCount, 0u);
      EXPECT_LE(group.chunkCount, Mesh::ChunksPerGroup);
      for (std::size_t i = group.firstChunk; i < group.firstChunk + group.chunkCount; ++i) {
        const MeshChunk& chunk = mesh.Chunks()[i];
        // The chunk's whole sphere must lie inside the group's, not just its centre.
        EXPECT_LE(Distance(chunk.center, group.center) + chunk.radius, group.radius + 1e-4f) << squares;
      }
      next += group.chunkCount;
    }
    EXPECT_EQ(next, mesh.Chunks().size()) << squares;
  }
}

}  // namespace
}  // namespace engine
