/*
 * Draws meshes with toon, scenery or unlit shading. `DrawMesh` passes small, textured or jointed
 * unlit meshes to `UnlitBatch`; for the rest it picks a program, fills its uniforms, sets the
 * blend and depth state and draws the chunks that may be in view. The mesh shaders share
 * `VertexPrelude`, whose `Place` reads the matrix rows in the layout that `SetJoints` writes.
 */
#include "engine/render/shading.h"

#include <fmt/format.h>

#include "engine/core/per_boot.h"
#include "engine/render/gl.h"
#include "engine/render/lighting.h"
#include "engine/render/unlit_batch.h"

namespace engine {
namespace {

constexpr float OutlineUnits = 0.016f;
/// A still, untextured unlit mesh of at least this many triangles is drawn from its own buffer rather than copied into
/// the batch, which would move every vertex to the world again in each frame.
constexpr int OwnBufferTriangles = 256;
constexpr float ThinnestOutlinePixels = 1.25f, ThickestOutlinePixels = 4;

// Each joint takes three rows, so joint 2 reads rows 6 to 8. With `JOINTS` at 1 the vertex's joint
// number is ignored. The matrix holds rows as its columns, which is why the vector stands on the
// left. A zero in the fourth place keeps translation out of the normal, and 1e-12 avoids dividing
// by zero for an empty normal.
constexpr const char* VertexPrelude = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 vertexColor;
layout(location = 2) in vec3 vertexNormal;
layout(location = 3) in vec4 traits;  // joint, glow, gloss, outline
uniform mat4 viewProjection;
uniform vec4 tint;
uniform vec4 jointRows[3 * JOINTS];
out vec4 color;

void Place(out vec3 world, out vec3 normal) {
  int row = JOINTS == 1 ? 0 : int(traits.x) * 3;
  mat3x4 toWorld = mat3x4(jointRows[row], jointRows[row + 1], jointRows[row + 2]);
  world = vec4(position, 1.0) * toWorld;
  normal = vec4(vertexNormal, 0.0) * toWorld;
  normal *= inversesqrt(dot(normal, normal) + 1e-12);
  color = vertexColor * tint;
})";

constexpr const char* ToonVertexShader = R"(
uniform vec3 toLight, toEye;
uniform float outlineWidth;
out vec4 angles;  // to the light, to the eye, to the highlight; glow
void main() {
  vec3 world, normal;
  Place(world, normal);
  float highlight = dot(normal, normalize(toLight + toEye)) * (0.9 + traits.z / 2550.0);
  angles = vec4(dot(normal, toLight), dot(normal, toEye), highlight, traits.y / 255.0);
  gl_Position = viewProjection * vec4(world + normal * (outlineWidth * traits.w), 1.0);
})";

// `Step` is a narrow ramp, 1/14 wide, that softens the border between bands. Light comes in two
// bands: an angle value of 0.2 passes only the first edge and gives 0.62, and 0.5 passes both and
// gives 1. Glow is mixed in after the shading to undo it, and the flash comes last so that glowing
// parts flash too.
constexpr const char* ToonFragmentShader = R"(
in vec4 color;
in vec4 angles;
uniform vec4 lit, shade, rim;
uniform float flash;
out vec4 result;
float Step(float edge, float value) { return clamp((value - edge) * 14.0 + 0.5, 0.0, 1.0); }
void main() {
  float light = 0.62 * Step(-0.08, angles.x) + 0.38 * Step(0.42, angles.x);
  float edge = 1.0 - max(angles.y, 0.0);
  vec3 shaded = color.rgb * mix(shade.rgb, lit.rgb, light);
  shaded += rim.rgb * (0.35 + color.rgb * 0.65) * Step(0.66, edge) + 0.42 * Step(0.985, angles.z * 1.03);
  shaded = mix(shaded, color.rgb, angles.w);
  shaded = mix(shaded, vec3(1.0, 0.93, 0.86), min(flash * (0.55 + edge), 1.0));
  result = vec4(shaded * color.a, color.a);
})";

// Light is worked out for each vertex, leaving the fragment shader only the interpolated colour.
// The colour is multiplied by alpha here, as the premultiplied blend expects.
constexpr const char* SceneryVertexShader = R"(
uniform vec3 toLight;
uniform vec4 lit, shade;
void main() {
  vec3 world, normal;
  Place(world, normal);
  vec3 light = mix(shade.rgb * 0.92, lit.rgb, smoothstep(-0.35, 0.8, dot(normal, toLight)));
  color.rgb *= mix(light, vec3(1.0), traits.y / 255.0) * color.a;
  gl_Position = viewProjection * vec4(world, 1.0);
})";

constexpr const char* SceneryFragmentShader = R"(
in vec4 color;
out vec4 result;
void main() { result = color; })";

/// Premultiplies as the batch does; `keepsAlpha` is 0 for light that adds.
constexpr const char* UnlitVertexShader = R"(
uniform float keepsAlpha;
void main() {
  vec3 world, normal;
  Place(world, normal);
  color = vec4(color.rgb * color.a, color.a * keepsAlpha);
  gl_Position = viewProjection * vec4(world, 1.0);
})";

// The shader prelude must begin with a line break, since that is what ends the `#define` line.
gl::Program MakeProgram(int joints, const char* vertexShader, const char* fragmentShader) {
  return {fmt::format("#define JOINTS {}{}{}", joints, VertexPrelude, vertexShader), fragmentShader};
}

struct Programs {
  // Unlit needs no jointed program, because `DrawMesh` sends jointed unlit meshes to the batch.
  // Toon has one program for both cases, so a toon mesh drawn with a single matrix needs joint 0
  // in its vertices.
  gl::Program& For(Shading shading, bool isJointed) {
    if (shading == Shading::Unlit) return unlit;
    return shading == Shading::Toon ? toon : isJointed ? jointedScenery : scenery;
  }

  gl::Program toon = MakeProgram(MaxJoints, ToonVertexShader, ToonFragmentShader);
  gl::Program scenery = MakeProgram(1, SceneryVertexShader, SceneryFragmentShader);
  gl::Program jointedScenery = MakeProgram(MaxJoints, SceneryVertexShader, SceneryFragmentShader);
  gl::Program unlit = MakeProgram(1, UnlitVertexShader, SceneryFragmentShader);
};

PerBoot<Programs> programs;

// Turns column-major matrices into rows and drops the fourth row, so the translation in `m[12]` to
// `m[14]` ends each row. `joints` may hold at most `MaxJoints` entries, the room in `rows`; only
// the filled part is uploaded.
void SetJoints(gl::Program& program, std::span<const Matrix> joints) {
  std::array<float, MaxJoints * 12> rows;
  float* next = rows.data();
  for (const Matrix& joint : joints) {
    for (int row = 0; row < 3; ++row) {
      for (int column = 0; column < 4; ++column) *next++ = joint.m[column * 4 + row];
    }
  }
  glUniform4fv(program.Location("jointRows"), static_cast<GLsizei>(joints.size() * 3), rows.data());
}

void SetToonValues(gl::Program& program, const DrawPass& pass, const Material& material, Vector3 at) {
  const float pixelsPerUnit = pass.PixelsPerUnit(at);
  // At 100 pixels per unit the outline is 1.6 pixels wide; at 50 its 0.8 is raised to 1.25, and at
  // 400 its 6.4 is cut to 4. The shader moves vertices in world units, hence the division back on
  // the next line.
  const float outlinePixels = std::clamp(OutlineUnits * pixelsPerUnit, ThinnestOutlinePixels, ThickestOutlinePixels);
  program.Set("outlineWidth", outlinePixels / pixelsPerUnit);
  program.Set("toEye", -pass.forward);
  program.Set("flash", material.rimLight * Clamp01(material.rimPower));
}

bool IsStill(std::span<const Matrix> joints) { return joints.size() == 1; }

/// Leaves out the chunks of a still mesh that the camera cannot see, a group of them at a time where it can see none.
/// What is drawn keeps its order.
void DrawSeen(const DrawPass& pass, const Mesh& mesh, std::span<const Matrix> joints) {
  // Chunk bounds are moved by a single matrix, so they say nothing about a mesh whose joints move
  // apart.
  if (!IsStill(joints) || mesh.Chunks().size() < 2) return mesh.Draw();
  const Matrix& toWorld = joints.front();
  const float scale = toWorld.StretchBound();
  const auto maySee = [&](Vector3 center, float radius) {
    return pass.MaySee(toWorld.TransformPoint(center), radius * scale);
  };
  // Neighbouring seen chunks are merged into one call. With chunks of 300 indices at 0, 300, 600
  // and 900 and the third unseen, the calls are (0, 600) and (900, 300). A run may be empty, so
  // `Mesh::Draw` can get a count of 0.
  std::size_t runStart = 0, runEnd = 0;
  for (const MeshChunkGroup& group : mesh.ChunkGroups()) {
    // Skipping a whole group is right only while its sphere encloses those of its chunks.
    if (!maySee(group.center, group.radius)) continue;
    for (const MeshChunk& chunk : std::span(mesh.Chunks()).subspan(group.firstChunk, group.chunkCount)) {
      if (!maySee(chunk.center, chunk.radius)) continue;
      if (chunk.firstIndex != runEnd) {
        mesh.Draw(runStart, runEnd - runStart);
        runStart = chunk.firstIndex;
      }
      runEnd = chunk.firstIndex + chunk.indexCount;
    }
  }
  mesh.Draw(runStart, runEnd - runStart);
}

}  // namespace

void DrawMesh(const DrawPass& pass, const Mesh& mesh, const Material& material, std::span<const Matrix> joints) {
  const bool isUnlit = material.shading == Shading::Unlit;
  if (isUnlit) {
    if (!IsStill(joints) || material.ShownTexture() || mesh.TriangleCount() < OwnBufferTriangles) {
      return UnlitBatch::For(pass, material.ShownTexture(), material.blending).AddMesh(mesh, joints, material.color);
    }
    // What already waits in the batch is drawn before this mesh, which keeps the pass's order.
    UnlitBatch::Flush();
  }

  const Light light = Lighting::Current();
  gl::Program& program = programs->For(material.shading, joints.size() > 1);
  program.Use();
  program.Set("viewProjection", pass.viewProjection);
  program.Set("tint", material.color);
  program.Set("toLight", -light.direction.Normalized());
  program.Set("lit", light.lit);
  program.Set("shade", light.shade);
  program.Set("rim", light.rim);
  SetJoints(program, joints);
  // The first joint's position sets one outline width for the whole mesh.
  if (material.shading == Shading::Toon) SetToonValues(program, pass, material, joints.front().Translation());
  // With 0 the output alpha is 0, so the premultiplied blend keeps all of the picture behind and
  // adds to it.
  if (isUnlit) program.Set("keepsAlpha", material.blending == Blending::Additive ? 0.f : 1.f);

  // Unlit things show both sides.
  const gl::Cull cull = isUnlit ? gl::Cull::Off : gl::Cull::Back;
  // Only opaque meshes write depth; blended ones test against it but do not hide what is drawn
  // after them.
  material.blending == Blending::Opaque ? gl::SetState(gl::Blend::Off, gl::Depth::TestAndWrite, cull)
                                        : gl::SetState(gl::Blend::Premultiplied, gl::Depth::Test, cull);
  DrawSeen(pass, mesh, joints);
}

}  // namespace engine
