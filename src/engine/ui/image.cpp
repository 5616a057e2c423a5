/*
 * Builds the quads that an image or a raw texture is drawn with. Image::BuildMesh takes the node's
 * local rectangle, fits it to the sprite's proportions if asked, chooses paint and texture, and
 * then adds either a sweep for the turning fills or the slices that a straight fill leaves.
 * Without a sprite it works on the whole unit rectangle. RawImage adds one quad and does no
 * filling or slicing.
 */
#include "engine/ui/image.h"

#include "engine/scene/component_type.h"
#include "engine/ui/drawing/graphic_mesh.h"

namespace engine {

REGISTER_COMPONENT(Image)
REGISTER_COMPONENT(RawImage)

namespace {

constexpr Rect Whole{0, 0, 1, 1};

/// The part of a picture that a straight fill leaves, as shares of it.
Rect FilledPart(Image::Fill fill, float amount) {
  switch (fill) {
    case Image::Fill::FromLeft: return {0, 0, amount, 1};
    // A share of 0.25 gives x = 0.75 and width 0.25, so the strip stays against the right edge as
    // it grows.
    case Image::Fill::FromRight: return {1 - amount, 0, amount, 1};
    case Image::Fill::FromBottom: return {0, 0, 1, amount};
    case Image::Fill::FromTop: return {0, 1 - amount, 1, amount};
    default: return Whole;
  }
}

/// Cell 0, 1 or 2 along each axis of a rectangle that a border divides into nine.
Rect Slice(const Rect& outer, const Edges& border, int column, int row) {
  const Rect inner = border.Shrink(outer);
  const float xs[] = {outer.x, inner.x, inner.Max().x, outer.Max().x};
  // Row 0 is the bottom one, because y grows upwards and Shrink adds the bottom margin to y.
  const float ys[] = {outer.y, inner.y, inner.Max().y, outer.Max().y};
  return Rect::Between({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]});
}

Edges Scaled(const Edges& edges, Vector2 by) {
  return {edges.left * by.x, edges.top * by.y, edges.right * by.x, edges.bottom * by.y};
}

void AddSlices(GraphicMesh& mesh, const Sprite& sprite, const Rect& area, const Rect& shown) {
  // In a small rectangle the whole border shrinks evenly, so that round corners stay round.
  const Vector2 total = Max(sprite.Border().Total(), Vector2::One);
  // Margins of 20 and 20 in an area 30 wide give 0.75, so each is drawn 15 wide. Raising the total
  // to at least 1 avoids a division by zero without a border.
  const float shrink = std::min({1.0f, area.width / total.x, area.height / total.y});
  const Edges border = Scaled(sprite.Border(), {shrink, shrink});
  const Rect& uv = sprite.Uv();
  // The texture margins are not shrunk: a smaller border still shows its whole part of the
  // picture.
  const Edges uvBorder = Scaled(sprite.Border(), {uv.width / sprite.Size().x, uv.height / sprite.Size().y});

  for (int cell = 0; cell < 9; ++cell) {
    const Rect slice = Slice(area, border, cell % 3, cell / 3);
    const Rect part = slice.Intersection(shown);
    if (part.IsEmpty()) continue;
    const Rect sliceUv = Slice(uv, uvBorder, cell % 3, cell / 3);
    // The texture is cut by the same shares as the slice, so a partial fill hides picture instead
    // of squeezing it.
    mesh.Add(part,
             Rect::Between(sliceUv.PointAt(slice.ShareOf(part.Min())), sliceUv.PointAt(slice.ShareOf(part.Max()))));
  }
}

/// A fan of up to eight triangles round the centre, starting at the top. `direction` is 1 for clockwise.
void AddSweep(GraphicMesh& mesh, const Rect& area, const Rect& uv, float amount, float direction) {
  constexpr int Sectors = 8;
  const auto rim = [&](float turns) {
    const Vector2 ray{direction * std::sin(turns * 2 * Pi), std::cos(turns * 2 * Pi)};
    // Dividing by the longer component pushes the ray out to the rectangle's edge: an eighth of a
    // turn lands on the corner (1, 1).
    const Vector2 share = Vector2{0.5f, 0.5f} + ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y)));
    return GraphicMesh::Corner{area.PointAt(share), uv.PointAt(share)};
  };
  const GraphicMesh::Corner centre{area.Center(), uv.Center()};
  for (int sector = 0; sector < Sectors; ++sector) {
    const float from = static_cast<float>(sector) / Sectors;
    // Eighths end at corners and edge middles, so each chord follows the rim. An amount of 0.3
    // gives two full sectors and one from 0.25 to 0.3. Repeating the centre makes the quad a
    // triangle.
    if (from < amount) mesh.Add({{centre, rim(from), rim(std::min(from + 1.0f / Sectors, amount)), centre}});
  }
}

Rect FitInside(const Rect& area, Vector2 size, Vector2 pivot) {
  // A 50 by 50 sprite in a 200 by 100 area is scaled by 2; a pivot of 0.5 then leaves 50 free on
  // either side.
  const Vector2 fitted = size * std::min(area.width / size.x, area.height / size.y);
  const Vector2 corner = area.Min() + (area.Size() - fitted) * pivot;
  return Rect::Between(corner, corner + fitted);
}

}  // namespace

void Image::SetNativeSize() {
  if (sprite) GetRect().SetSize(sprite->Size());
}

void Image::BuildMesh(GraphicMesh& mesh) {
  Rect area = GetRect().LocalRect();
  if (area.IsEmpty()) return;
  if (sprite && keepAspect) area = FitInside(area, sprite->Size(), GetRect().Pivot());

  mesh.Use(additive ? GraphicMesh::Paint::Glow : GraphicMesh::Paint::Picture, sprite ? sprite->GetTexture() : nullptr);
  if (fill == Fill::Clockwise || fill == Fill::Anticlockwise) {
    return AddSweep(mesh, area, sprite ? sprite->Uv() : Whole, fillAmount, fill == Fill::Clockwise ? 1 : -1);
  }
  const Rect part = FilledPart(fill, fillAmount);
  // The fill is measured on the fitted area, so half means half of the picture and not of the
  // node.
  const Rect shown = Rect::Between(area.PointAt(part.Min()), area.PointAt(part.Max()));
  sprite ? AddSlices(mesh, *sprite, area, shown) : mesh.Add(shown, Whole);
}

void RawImage::BuildMesh(GraphicMesh& mesh) {
  if (!texture) return;
  mesh.Use(GraphicMesh::Paint::Picture, texture);
  mesh.Add(GetRect().LocalRect(), uvRect);
}

}  // namespace engine
