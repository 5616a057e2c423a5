/*
 * Keeps the list of enabled cameras and turns points between world, viewport and screen.
 * HalfExtentAt is the base of both the projection matrix and the point conversions, so they agree
 * on what is in view. The camera looks along +z, so no axis is flipped on the way.
 */
#include "engine/render/camera.h"

#include "engine/core/per_boot.h"
#include "engine/device/screen.h"
#include "engine/render/texture.h"
#include "engine/scene/component_type.h"

namespace engine {
namespace {

PerBoot<std::vector<Ref<Camera>>> cameras;

}  // namespace

REGISTER_COMPONENT(Camera)

void Camera::WhenEnabled() { cameras->emplace_back(this); }
void Camera::WhenDisabled() { std::erase(*cameras, this); }

Ref<Camera> Camera::Main() {
  for (const auto& camera : *cameras) {
    if (camera->GetNode().Tag() == MainTag) return camera;
  }
  return nullptr;
}

std::vector<Ref<Camera>> Camera::All() {
  // A copy, so sorting leaves the shared list alone; the stable sort keeps cameras of equal depth
  // in the order they were enabled.
  auto sorted = *cameras;
  std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a->depth < b->depth; });
  return sorted;
}

bool Camera::Sees(int layer) const {
  // An empty list, unlike none, sees no layer at all.
  return layers ? std::find(layers->begin(), layers->end(), layer) != layers->end() : layer != Layer::Interface;
}

PixelSize Camera::TargetSize() const { return targetTexture ? targetTexture->Size() : Screen::Size(); }

float Camera::Aspect() const {
  const Vector2 size = TargetSize().AsVector();
  return size.x / size.y;
}

Vector2 Camera::HalfExtentAt(float distance) const {
  const float halfHeight = orthographic ? orthographicSize : distance * std::tan(fieldOfView * DegreesToRadians / 2);
  return {halfHeight * Aspect(), halfHeight};
}

Matrix Camera::View() const {
  // Undoes the node's position and rotation; its scale is left out.
  const Quaternion unturn = GetNode().Rotation().Inverse();
  return Matrix::Compose(unturn * -GetNode().Position(), unturn, Vector3::One);
}

// Depth runs from -1 at nearClip to 1 at farClip, so the two must differ. In perspective, m[11]
// puts the distance into w, which the later division uses.
Matrix Camera::Projection() const {
  const Vector2 half = HalfExtentAt(1);
  const float range = farClip - nearClip;
  Matrix projection;
  auto& m = projection.m;
  m[0] = 1 / half.x;
  m[5] = 1 / half.y;
  m[10] = orthographic ? 2 / range : (farClip + nearClip) / range;
  m[14] = orthographic ? -(farClip + nearClip) / range : -2 * farClip * nearClip / range;
  m[11] = orthographic ? 0 : 1;
  m[15] = orthographic ? 1 : 0;
  return projection;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  const Vector3 seen = GetNode().Rotation().Inverse() * (world - GetNode().Position());
  const Vector2 half = HalfExtentAt(seen.z);
  // In perspective the extent is zero in the camera's own plane, so the centre is given instead of
  // dividing by zero.
  if (half.y == 0) return {0.5f, 0.5f, seen.z};
  return {(seen.x / half.x + 1) / 2, (seen.y / half.y + 1) / 2, seen.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
  // Viewport 0.75 becomes 0.5, half the way from the centre to the edge.
  const Vector2 across = (viewport.XY() * 2 - Vector2::One) * HalfExtentAt(viewport.z);
  return GetNode().Position() + GetNode().Rotation() * Vector3{across.x, across.y, viewport.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
  const Vector2 pixels = viewport.XY() * TargetSize().AsVector();
  return {pixels.x, pixels.y, viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
  const Vector2 size = TargetSize().AsVector();
  return {screen.x / size.x, screen.y / size.y, screen.z};
}

}  // namespace engine
