#include "engine/render/drawable.h"

#include <tuple>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/per_boot.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/render/texture.h"
#include "engine/render/unlit_batch.h"

namespace engine {
namespace {

PerBoot<std::vector<Ref<Drawable>>> drawables;

auto SortKey(const DrawOrder& order) {
  return std::tuple(order.queue, order.sortingOrder,
                    order.queue <= DrawQueue::Scenery ? order.distance : -order.distance);
}

}  // namespace

DrawPass::DrawPass(const Camera& camera)
    : camera(camera),
      viewProjection(camera.Projection() * camera.View()),
      targetSize(camera.TargetSize().AsVector()),
      eye(camera.GetNode().Position()),
      right(camera.GetNode().Right()),
      up(camera.GetNode().Up()),
      forward(camera.GetNode().Forward()),
      aspect(camera.Aspect()),
      halfHeight(camera.orthographic ? camera.orthographicSize : camera.HalfExtentAt(1).y) {}

void DrawPass::Add(Drawable& drawable, DrawOrder order, int part) {
  items.push_back({&drawable, order, part});
  isSorted = false;
}

void DrawPass::Sort() {
  if (std::exchange(isSorted, true)) return;
  std::stable_sort(items.begin(), items.end(),
                   [](const Item& a, const Item& b) { return SortKey(a.order) < SortKey(b.order); });
}

DrawRecord DrawPass::Record() {
  Sort();
  DrawRecord record;
  record.Add(camera.GetNode().InstanceId());
  record.Add(viewProjection);
  record.Add(targetSize);
  record.Add(camera.clear);
  record.Add(camera.background);
  record.Add(Lighting::Current());
  for (const Item& item : items) {
    record.Add(item.drawable->GetNode().InstanceId());
    record.Add(item.part);
    record.Add(item.order.queue);
    record.Add(item.order.isBatched);
    bool isKnown = false;
    Guarded("drawing", [&] { isKnown = item.drawable->Describe(*this, item.part, record); });
    if (!isKnown) record.MarkUnknown();
  }
  return record;
}

void DrawPass::Run() {
  Sort();
  for (const Item& item : items) {
    if (!item.order.isBatched) UnlitBatch::Flush();
    Guarded("drawing", [&] { item.drawable->Draw(*this, item.part); });
  }
  UnlitBatch::Flush();
}

Vector2 DrawPass::HalfExtentAt(float distance) const {
  if (camera.orthographic) return {halfHeight * aspect, halfHeight};
  const float height = distance * halfHeight;
  return {height * aspect, height};
}

bool DrawPass::MaySee(Vector3 center, float radius) const {
  const float farSide = DistanceTo(center) + radius;
  if (farSide < camera.nearClip) return false;
  const Vector2 half = HalfExtentAt(farSide);
  return std::abs(Dot(center - eye, right)) < half.x + radius && std::abs(Dot(center - eye, up)) < half.y + radius;
}

float DrawPass::PixelsPerUnit(Vector3 point) const {
  return targetSize.y / 2 / HalfExtentAt(std::max(DistanceTo(point), camera.nearClip)).y;
}

void DrawRecord::Add(const Texture* texture) {
  Add(texture ? texture->Serial() : 0);
  Add(texture ? texture->ContentStamp() : 0);
}

bool Drawable::Describe(const DrawPass&, int, DrawRecord&) const { return false; }

const std::vector<Ref<Drawable>>& Drawable::All() { return *drawables; }
void Drawable::WhenEnabled() { drawables->emplace_back(this); }
void Drawable::WhenDisabled() { std::erase(*drawables, this); }

}  // namespace engine
