/*
 * Builds a screen-filling quad from the camera's viewport corners and gives it to a separate
 * renderer, while the texture to show travels apart from it, through a global material slot.
 */
#include "frame/camera/result_view_camera.h"

#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/scene/component_type.h"

namespace frame {

REGISTER_COMPONENT(ResultViewCamera)

void ResultViewCamera::SetGlobalResultTexture(std::shared_ptr<Texture> texture) {
  Material::SetGlobalTexture(GrabTexResultView, std::move(texture));
}

void ResultViewCamera::Setup() {
  RemoveMesh();
  if (!targetRenderer) return;

  const auto camera = GetComponent<Camera>();
  std::vector<MeshVertex> corners;
  // The corners run around the rim, so the triangles 0, 1, 2 and 0, 2, 3 share the diagonal from
  // (0, 0) to (1, 1).
  for (const Vector2 uv : {Vector2{0, 0}, {0, 1}, {1, 1}, {1, 0}}) {
    // A pixel beyond the edge, so that no seam shows.
    const Vector3 outward{uv.x * 2 - 1, uv.y * 2 - 1, 0};
    // The offset is in pixels, so it is added between the two conversions: a uv of 0 gives -1 and
    // a uv of 1 gives +1.
    const Vector3 corner = camera->ScreenToWorldPoint(camera->ViewportToScreenPoint({uv.x, uv.y, 0}) + outward);
    corners.push_back({.position = corner - GetNode().Position(), .uv = uv});
  }
  targetRenderer->mesh = std::make_shared<Mesh>(std::move(corners), std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3});
  targetRenderer->material = std::make_shared<Material>(targetMaterialOrigin);
  targetRenderer->GetNode().SetPosition(GetNode().Position());
  targetRenderer->GetNode().SetRotation(GetNode().Rotation());
}

void ResultViewCamera::RemoveMesh() {
  if (targetRenderer) targetRenderer->mesh = nullptr;
}

}  // namespace frame
