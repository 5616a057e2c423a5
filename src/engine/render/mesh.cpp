#include "engine/render/mesh.h"

#include <atomic>
#include <cmath>
#include <numeric>
#include <stdexcept>

#include "engine/render/gl.h"

namespace engine {
namespace {

std::atomic<std::uint64_t> lastSerial{0};

}  // namespace

PackedColor::PackedColor(Color color) {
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
    indices.resize(vertices.size() / 3 * 3);
    std::iota(indices.begin(), indices.end(), 0);
  }
  if (!indices.empty() && *std::max_element(indices.begin(), indices.end()) >= vertices.size()) {
    throw std::out_of_range("a triangle names a vertex that the mesh lacks");
  }
}

Mesh::~Mesh() = default;

void Mesh::Draw() const {
  if (!geometry) {
    geometry.reset(new gl::Geometry(sizeof(MeshVertex), {{3, GL_FLOAT, offsetof(MeshVertex, position)},
                                                         {4, GL_UNSIGNED_BYTE, offsetof(MeshVertex, color), true},
                                                         {3, GL_FLOAT, offsetof(MeshVertex, normal)},
                                                         {4, GL_UNSIGNED_BYTE, offsetof(MeshVertex, joint)}}));
  }
  if (!geometry->IsUploaded()) geometry->Upload(vertices, indices);
  geometry->Draw();
}

}  // namespace engine
