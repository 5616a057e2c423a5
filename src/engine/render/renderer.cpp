/*
 * Puts meshes and sprites into a camera's pass, then draws, describes and bounds them. `Enqueue`
 * tests the node's layer, and each `EnqueueSeen` adds its object only if it has something to show.
 * The other methods rely on that check and use the mesh, material or sprite without testing for
 * null.
 */
#include "engine/render/renderer.h"

#include "engine/render/camera.h"
#include "engine/render/shading.h"
#include "engine/render/unlit_batch.h"
#include "engine/scene/component_type.h"

namespace engine {

REGISTER_COMPONENT(MeshRenderer)
REGISTER_COMPONENT(SpriteRenderer)

void Renderer::Enqueue(DrawPass& pass) {
  if (pass.camera.Sees(GetNode().GetLayer())) EnqueueSeen(pass);
}

// Ground blending decides the queue whatever the shading, while opaque things are split by
// shading. Other blendings keep the default queue of `DrawOrder`.
DrawOrder Renderer::OrderFor(const DrawPass& pass, Blending blending, Shading shading) const {
  DrawOrder order{.sortingOrder = sortingOrder,
                  .distance = pass.DistanceTo(GetNode().Position()),
                  .isBatched = shading == Shading::Unlit};
  if (blending == Blending::Ground) order.queue = DrawQueue::Ground;
  if (blending == Blending::Opaque) order.queue = shading == Shading::Scenery ? DrawQueue::Scenery : DrawQueue::Opaque;
  return order;
}

// The bits of `corner` choose the sides: 5 is binary 101, so it takes high x, low y and high z.
// All eight corners are needed, because a rotation can make any of them the outermost.
Rect Renderer::AreaOfBox(const DrawPass& pass, const Matrix& toWorld, Vector3 low, Vector3 high) {
  Vector3 worldLow, worldHigh;
  for (int corner = 0; corner < 8; ++corner) {
    const Vector3 at =
        toWorld.TransformPoint({corner & 1 ? high.x : low.x, corner & 2 ? high.y : low.y, corner & 4 ? high.z : low.z});
    // The first corner replaces the starting values, which would otherwise stretch the box to
    // include them.
    worldLow = corner == 0 ? at : Min(worldLow, at);
    worldHigh = corner == 0 ? at : Max(worldHigh, at);
  }
  return pass.AreaOf(worldLow, worldHigh);
}

void MeshRenderer::EnqueueSeen(DrawPass& pass) {
  if (mesh && material) pass.Add(*this, OrderFor(pass, material->blending, material->shading));
}

void MeshRenderer::Draw(const DrawPass& pass, int) { DrawMesh(pass, *mesh, *material, {&GetNode().LocalToWorld(), 1}); }

bool MeshRenderer::Describe(const DrawPass&, int, DrawRecord& record) const {
  record.Add(mesh->Serial());
  material->Describe(record);
  record.Add(GetNode().LocalToWorld());
  return true;
}

std::optional<Rect> MeshRenderer::AreaOf(const DrawPass& pass, int) const {
  const MeshBox& box = mesh->Box();
  return box.isEmpty ? Rect{} : AreaOfBox(pass, GetNode().LocalToWorld(), box.low, box.high);
}

void SpriteRenderer::EnqueueSeen(DrawPass& pass) {
  if (sprite) pass.Add(*this, OrderFor(pass, blending));
}

void SpriteRenderer::Draw(const DrawPass& pass, int) {
  const Matrix& toWorld = GetNode().LocalToWorld();
  const auto [right, up] = FacingAxes(facing, pass, toWorld);
  UnlitBatch::For(pass, sprite->GetTexture().get(), blending)
      .AddQuad(toWorld.Translation(), right * (size.x / 2), up * (size.y / 2), sprite->Uv(), color);
}

// Covers the fields and the transform that `Draw` uses, so a new field that changes the picture
// belongs here as well.
bool SpriteRenderer::Describe(const DrawPass&, int, DrawRecord& record) const {
  record.Add(sprite->GetTexture().get());
  record.Add(sprite->Uv());
  record.Add(color);
  record.Add(size);
  record.Add(facing);
  record.Add(blending);
  record.Add(GetNode().LocalToWorld());
  return true;
}

std::optional<Rect> SpriteRenderer::AreaOf(const DrawPass& pass, int) const {
  const Matrix& toWorld = GetNode().LocalToWorld();
  const auto [right, up] = FacingAxes(facing, pass, toWorld);
  // Half the width plus half the height is never less than half the diagonal: a 3 by 4 sprite with
  // unit axes gets a radius of 3.5, where 2.5 would just reach its corners.
  return pass.AreaOfSphere(toWorld.Translation(), right.Length() * size.x / 2 + up.Length() * size.y / 2);
}

}  // namespace engine
