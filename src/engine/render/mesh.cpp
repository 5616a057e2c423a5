/*
 * Holds triangles in main memory and derives from them what drawing and culling need. The
 * constructor checks the indices and measures the boxes; chunks, chunk groups and GL buffers are
 * made on first use and kept. That works because vertices and indices stay fixed after
 * construction.
 */
#include "engine/render/mesh.h"

#include <atomic>
#include <cmath>
#include <numeric>
#include <span>
#include <stdexcept>

#include "engine/render/gl.h"

namespace engine {
namespace {

// Atomic, so meshes built on different threads still get different numbers. The first is 1.
std::atomic<std::uint64_t> lastSerial{0};

}  // namespace

PackedColor::PackedColor(Color color) {
  // Clamping comes first because a value over 255 would wrap in eight bits: 1.2 gives 255, and 0.5
  // gives 128.
  const auto byte = [](float share) { return static_cast<std::uint8_t>(std::lround(Clamp01(share) * 255)); };
  channels = {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Color PackedColor::Unpacked() const {
  const auto share = [this](int index) { return static_cast<float>(channels[index]) / 255; };
  return {share(0), share(1), share(2), share(3)};
}

Mesh::Mesh(std::vector<MeshVertex> givenVertices, std::vector<std::uint32_t> givenIndices)
    : vertices(std::move(givenVertices)), indices(std::move(givenIndices)), serial(++lastSerial) {
  if (indices.empty()) {
    // Rounds down to whole triangles: 8 vertices give 6 indices, and the last two go unused.
    indices.resize(vertices.size() / 3 * 3);
    std::iota(indices.begin(), indices.end(), 0);
  }
  if (!indices.empty() && *std::max_element(indices.begin(), indices.end()) >= vertices.size()) {
    throw std::out_of_range("a triangle names a vertex that the mesh lacks");
  }
  for (const MeshVertex& vertex : vertices) {
    box.Add(vertex.position);
    // The list reaches only to the highest joint used, and a joint without vertices keeps an empty
    // box.
    if (vertex.joint >= jointBoxes.size()) jointBoxes.resize(vertex.joint + 1);
    jointBoxes[vertex.joint].Add(vertex.position);
  }
}

// Defined here, where `gl::Geometry` is a complete type, as `unique_ptr` needs to delete it.
Mesh::~Mesh() = default;

const std::vector<MeshChunk>& Mesh::Chunks() const {
  if (!chunks.empty() || indices.empty()) return chunks;
  Vector3 low, high;
  const auto close = [&](std::size_t end) {
    // Each run starts where the last one ended, so the chunks cover the indices without gaps.
    const std::size_t first = chunks.empty() ? 0 : chunks.back().firstIndex + chunks.back().indexCount;
    chunks.push_back({first, end - first, (low + high) / 2, Distance(low, high) / 2});
  };
  for (std::size_t triangle = 0; triangle < indices.size(); triangle += 3) {
    Vector3 triangleLow = vertices[indices[triangle]].position, triangleHigh = triangleLow;
    for (std::size_t corner = 1; corner < 3; ++corner) {
      triangleLow = Min(triangleLow, vertices[indices[triangle + corner]].position);
      triangleHigh = Max(triangleHigh, vertices[indices[triangle + corner]].position);
    }
    const Vector3 grownLow = Min(low, triangleLow), grownHigh = Max(high, triangleHigh);
    const Vector3 extent = grownHigh - grownLow;
    // The first triangle only opens a run, as `low` and `high` mean nothing yet. A run 0.8 wide
    // that the next triangle would stretch to 1.1 is closed before it. A triangle wider than the
    // limit gets a chunk to itself.
    if (triangle > 0 && std::max({extent.x, extent.y, extent.z}) <= ChunkExtent) {
      low = grownLow;
      high = grownHigh;
      continue;
    }
    if (triangle > 0) close(triangle);
    low = triangleLow;
    high = triangleHigh;
  }
  close(indices.size());
  return chunks;
}

const std::vector<MeshChunkGroup>& Mesh::ChunkGroups() const {
  if (!chunkGroups.empty() || Chunks().empty()) return chunkGroups;
  for (std::size_t first = 0; first < chunks.size(); first += ChunksPerGroup) {
    const std::size_t count = std::min(ChunksPerGroup, chunks.size() - first);
    const std::span group(chunks.data() + first, count);
    MeshBox centers;
    for (const MeshChunk& chunk : group) centers.Add(chunk.center);
    const Vector3 center = (centers.low + centers.high) / 2;
    float radius = 0;
    // A chunk centred 2 away with radius 0.5 needs a group radius of 2.5.
    for (const MeshChunk& chunk : group) radius = std::max(radius, Distance(center, chunk.center) + chunk.radius);
    chunkGroups.push_back({first, count, center, radius});
  }
  return chunkGroups;
}

void Mesh::Draw(std::size_t firstIndex, std::size_t count) const {
  if (!geometry) {
    // The last attribute reads `joint`, `glow`, `gloss` and `isOutline` as four bytes in a row, so
    // they must stay adjacent and in that order.
    geometry.reset(new gl::Geometry(sizeof(MeshVertex), {{3, GL_FLOAT, offsetof(MeshVertex, position)},
                                                         {4, GL_UNSIGNED_BYTE, offsetof(MeshVertex, color), true},
                                                         {3, GL_FLOAT, offsetof(MeshVertex, normal)},
                                                         {4, GL_UNSIGNED_BYTE, offsetof(MeshVertex, joint)}}));
  }
  // A new graphics context makes this false again, and the buffers are refilled from the vectors.
  if (!geometry->IsUploaded()) geometry->Upload(vertices, indices);
  geometry->Draw(firstIndex, count);
}

}  // namespace engine
