/*
 * Collects quads and meshes as world-space triangles and draws each run of them in one call. `For`
 * comes first: it flushes the waiting run if the new triangles cannot join it, then sets the state
 * that the add methods and `Flush` read. There is one batch per boot, so all callers share that
 * state. It keeps only a pointer to the texture, which must live until the flush. Changing the
 * view does not flush, so callers flush before they move to another one.
 */
#include "engine/render/unlit_batch.h"

#include "engine/core/per_boot.h"

namespace engine {
namespace {

constexpr const char* VertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 vertexColor;
layout(location = 2) in vec2 vertexUv;
uniform mat4 viewProjection;
out vec4 color;
out vec2 uv;
void main() {
  color = vertexColor;
  uv = vertexUv;
  gl_Position = viewProjection * vec4(position, 1.0);
})";

constexpr const char* PlainShader = R"(
in vec4 color;
out vec4 result;
void main() { result = color; })";

constexpr const char* TexturedShader = R"(
in vec4 color;
in vec2 uv;
uniform sampler2D picture;
out vec4 result;
void main() { result = texture(picture, uv) * color; })";

PerBoot<UnlitBatch> batch;

}  // namespace

UnlitBatch::UnlitBatch()
    : plainProgram(VertexShader, PlainShader),
      texturedProgram(VertexShader, TexturedShader),
      geometry(sizeof(Vertex), {{3, GL_FLOAT, offsetof(Vertex, position)},
                                {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color), true},
                                {2, GL_FLOAT, offsetof(Vertex, uv)}}) {}

UnlitBatch& UnlitBatch::For(const DrawPass& pass, const Texture* texture, Blending blending) {
  // Transparent and additive triangles may share a run, because their difference lies in the
  // vertex alpha and not in the GL state. Opaque ones need blending off and depth writes on.
  if (texture != batch->texture || (blending == Blending::Opaque) != (batch->blending == Blending::Opaque)) Flush();
  batch->viewProjection = pass.viewProjection;
  batch->texture = texture;
  batch->blending = blending;
  return *batch;
}

void UnlitBatch::Flush() {
  UnlitBatch& self = *batch;
  if (self.indices.empty()) return;
  self.geometry.Upload(self.vertices, self.indices);
  self.vertices.clear();
  self.indices.clear();

  gl::Program& program = self.texture ? self.texturedProgram : self.plainProgram;
  program.Use();
  program.Set("viewProjection", self.viewProjection);
  if (self.texture) self.texture->Bind();
  self.blending == Blending::Opaque ? gl::SetState(gl::Blend::Off, gl::Depth::TestAndWrite)
                                    : gl::SetState(gl::Blend::Premultiplied, gl::Depth::Test);
  self.geometry.Draw();
}

// Premultiplied blending adds the source to the target times one minus the source alpha, so an
// alpha of 0 makes it purely additive. Red 1 at alpha 0.5 becomes red 0.5, with alpha 0.5 when
// transparent and 0 when additive.
PackedColor UnlitBatch::Premultiplied(Color color) const {
  return (color * color.a).WithAlpha(blending == Blending::Additive ? 0 : color.a);
}

void UnlitBatch::AddQuad(Vector3 center, Vector3 right, Vector3 up, const Rect& uv, Color color) {
  const auto first = static_cast<std::uint32_t>(vertices.size());
  const PackedColor packed = Premultiplied(color);
  vertices.push_back({center - right - up, packed, uv.Min()});
  vertices.push_back({center - right + up, packed, {uv.x, uv.Max().y}});
  vertices.push_back({center + right + up, packed, uv.Max()});
  vertices.push_back({center + right - up, packed, {uv.Max().x, uv.y}});
  // Two triangles share the diagonal from corner 0 to corner 2; after 8 earlier vertices the
  // indices are 8, 9, 10, 8, 10, 11.
  for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(first + corner);
}

void UnlitBatch::AddMesh(const Mesh& mesh, std::span<const Matrix> joints, Color tint) {
  const auto first = static_cast<std::uint32_t>(vertices.size());
  for (const MeshVertex& vertex : mesh.Vertices()) {
    // A joint past the end takes the last matrix, so a single matrix places the whole mesh.
    // `joints` must not be empty.
    const Matrix& toWorld = joints[std::min<std::size_t>(vertex.joint, joints.size() - 1)];
    vertices.push_back(
        {toWorld.TransformPoint(vertex.position), Premultiplied(vertex.color.Unpacked() * tint), vertex.uv});
  }
  for (const std::uint32_t index : mesh.Indices()) indices.push_back(first + index);
}

// Facing the camera drops the node's rotation but keeps its scale: a first column of (0, 0, 3)
// gives `pass.right * 3`.
std::pair<Vector3, Vector3> FacingAxes(Facing facing, const DrawPass& pass, const Matrix& toWorld) {
  if (facing != Facing::Camera) return {toWorld.Column(0), toWorld.Column(facing == Facing::Flat ? 2 : 1)};
  return {pass.right * toWorld.Column(0).Length(), pass.up * toWorld.Column(1).Length()};
}

}  // namespace engine
