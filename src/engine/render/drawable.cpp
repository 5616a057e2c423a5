/*
 * Collects what one camera should draw, sorts it, records it and draws it. Drawables add their
 * parts to a pass; Record then writes each part's inputs and area in sorted order, and Run draws
 * either everything, what reaches an area, or one share of a split at held pieces. The areas and
 * piece counts from Record are matched to items by position, so nothing may be added between
 * Record and a Run that relies on them. Enabled drawables sit in one shared list.
 */
#include "engine/render/drawable.h"

#include <array>
#include <limits>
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

// The matrix, eye and axes are copied here, so a node moved afterwards does not change them in
// this pass.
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

void DrawPass::Record(DrawRecord& record) {
  Sort();
  record.Add(camera.GetNode().InstanceId());
  record.Add(viewProjection);
  record.Add(targetSize);
  record.Add(camera.clear);
  record.Add(camera.background);
  record.Add(Lighting::Current());
  areas.clear();
  recorded.clear();
  for (const Item& item : items) {
    const std::size_t firstPiece = record.Pieces().size();
    std::optional<Rect> area;
    // If the call sets nothing, the area stays none, which counts as anywhere; likewise `isKnown`
    // below stays false and marks the whole record unknown.
    Guarded("drawing", [&] { area = item.drawable->AreaOf(*this, item.part); });
    areas.push_back(area);
    const auto node = static_cast<std::uint32_t>(item.drawable->GetNode().InstanceId());
    // The node fills the high 32 bits and the part the low ones: node 7, part 2 gives 7 * 2^32 +
    // 2. Casting to 32 bits first keeps a negative id from spreading its sign.
    record.StartPiece(std::uint64_t{node} << 32 | static_cast<std::uint32_t>(item.part), 0, area);
    record.Add(node);
    record.Add(item.part);
    record.Add(item.order.queue);
    record.Add(item.order.isBatched);
    bool isKnown = false;
    Guarded("drawing", [&] { isKnown = item.drawable->Describe(*this, item.part, record); });
    if (!isKnown) record.MarkUnknown();
    // Pieces that Describe started count too, so an item with three of them has four.
    recorded.push_back(
        {firstPiece, record.Pieces().size() - firstPiece, item.order.queue, item.drawable->DrawsInPieces()});
  }
  record.ClosePiece();
}

void DrawPass::Run(const std::optional<Rect>& area) {
  Sort();
  for (std::size_t i = 0; i < items.size(); ++i) {
    const Item& item = items[i];
    // What cannot reach the area leaves its pixels as they are, so it need not be drawn.
    if (area && i < areas.size() && areas[i] && !areas[i]->Grown(DrawRecord::PieceMargin).Overlaps(*area)) continue;
    // Batched items wait in the batch, so they must be flushed before anything drawn directly, or
    // they would land on top of it.
    if (!item.order.isBatched) UnlitBatch::Flush();
    Guarded("drawing", [&] { item.drawable->Draw(*this, item.part); });
  }
  UnlitBatch::Flush();
}

void DrawPass::Run(const std::optional<Rect>& area, std::span<const std::size_t> held, Share share) {
  Sort();
  for (std::size_t i = 0; i < items.size(); ++i) {
    const Item& item = items[i];
    if (area && i < areas.size() && areas[i] && !areas[i]->Grown(DrawRecord::PieceMargin).Overlaps(*area)) continue;
    // An item that was never recorded counts as one piece, and one beyond `held` has none held, so
    // Rest draws it whole.
    const std::size_t count = i < recorded.size() ? recorded[i].pieceCount : 1;
    const std::size_t first = i < held.size() ? std::min(held[i], count) : 0;
    const std::size_t begin = share == Share::Held ? 0 : first, end = share == Share::Held ? first : count;
    if (begin >= end) continue;
    if (!item.order.isBatched) UnlitBatch::Flush();
    Guarded("drawing", [&] {
      // The first piece says how its drawable draws, and the rest what.
      if (begin == 0 && end == count) return item.drawable->Draw(*this, item.part);
      // DrawPieces does not count the item's first piece, hence the shift by one. With four pieces
      // and two held, Held asks for [0, 1) and Rest for [1, 3).
      item.drawable->DrawPieces(*this, item.part, std::max<std::size_t>(begin, 1) - 1, end - 1);
    });
  }
  UnlitBatch::Flush();
}

Rect DrawPass::AreaOf(Vector3 min, Vector3 max) const {
  std::array<Vector3, 8> corners;
  for (std::size_t corner = 0; corner < corners.size(); ++corner) {
    // Each bit of the index picks one axis: corner 5, binary 101, takes max x, min y and max z.
    corners[corner] = {corner & 1 ? max.x : min.x, corner & 2 ? max.y : min.y, corner & 4 ? max.z : min.z};
  }
  return AreaOfCorners(corners);
}

Rect DrawPass::AreaOfCorners(std::span<const Vector3> corners) const {
  const auto& m = viewProjection.m;
  Vector2 low{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()}, high = -low;
  for (const Vector3& p : corners) {
    const float x = m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12];
    const float y = m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13];
    const float w = m[3] * p.x + m[7] * p.y + m[11] * p.z + m[15];
    // At or behind the eye the division would mirror or blow up the point. Written with a negation
    // so that a NaN ends here too.
    if (!(w > 1e-4f)) return WholeTarget();
    const Vector2 pixel{(x / w + 1) / 2 * targetSize.x, (y / w + 1) / 2 * targetSize.y};
    low = Min(low, pixel);
    high = Max(high, pixel);
  }
  return Rect::Between(low, high);
}

Vector2 DrawPass::HalfExtentAt(float distance) const {
  if (camera.orthographic) return {halfHeight * aspect, halfHeight};
  const float height = distance * halfHeight;
  return {height * aspect, height};
}

bool DrawPass::MaySee(Vector3 center, float radius) const {
  const float farSide = DistanceTo(center) + radius;
  if (farSide < camera.nearClip) return false;
  // Measured at the sphere's far side, where the view is widest, so the test errs towards true.
  // The far clip is not tested.
  const Vector2 half = HalfExtentAt(farSide);
  return std::abs(Dot(center - eye, right)) < half.x + radius && std::abs(Dot(center - eye, up)) < half.y + radius;
}

float DrawPass::PixelsPerUnit(Vector3 point) const {
  // Clamping to nearClip keeps the divisor above zero for points beside or behind the camera. A
  // target 1080 high with a half height of 5 there gives 540 / 5 = 108.
  return targetSize.y / 2 / HalfExtentAt(std::max(DistanceTo(point), camera.nearClip)).y;
}

void DrawRecord::Add(const Texture* texture) {
  Add(texture ? texture->Serial() : 0);
  Add(texture ? texture->ContentStamp() : 0);
}

bool Drawable::Describe(const DrawPass&, int, DrawRecord&) const { return false; }
std::optional<Rect> Drawable::AreaOf(const DrawPass&, int) const { return std::nullopt; }
// Ignores the range and draws the whole part, which fits drawables that do not draw in pieces;
// Backdrop never splits those.
void Drawable::DrawPieces(const DrawPass& pass, int part, std::size_t, std::size_t) { Draw(pass, part); }

// The live list, not a copy: enabling or disabling a drawable while looping over it can invalidate
// the loop.
const std::vector<Ref<Drawable>>& Drawable::All() { return *drawables; }
void Drawable::WhenEnabled() { drawables->emplace_back(this); }
void Drawable::WhenDisabled() { std::erase(*drawables, this); }

}  // namespace engine
