/*
 * Packs the distance fields of glyphs into one texture and tells where each lies. Find rasterizes
 * a glyph on its first request and gives it a place in main memory only; Bind later uploads the
 * cells still unsent, so it has to follow the Find calls. When no shelf is left, all cells are
 * dropped and the generation rises.
 */
#include "engine/text/glyph_atlas.h"

#include <unordered_map>
#include <utility>

#include "engine/core/per_boot.h"
#include "engine/render/gl.h"
#include "engine/text/distance_field.h"

namespace engine {
namespace {

// In pixels of the atlas.
constexpr int Side = 2048;
constexpr int PixelsPerEm = 48;
constexpr int Spread = 10;
constexpr float MaxOutline = 8;
/// What smoothing needs beyond the edge when the text is small.
constexpr float Fringe = 3;

struct Sheet {
  struct Cell {
    int x = 0, y = 0;
    Font::Bitmap field;
  };

  const Cell& CellOf(FontWeight weight, std::uint32_t id) {
    // The weight is 0 or 1, so glyph 5 gives 10 in regular and 11 in bold.
    const std::uint32_t key = id * 2 + static_cast<std::uint32_t>(weight);
    if (const auto known = cells.find(key); known != cells.end()) return known->second;
    const Font::Bitmap coverage = Font::Get(weight).Rasterize(id, PixelsPerEm);
    // A blank is remembered as an empty cell, so it takes no space and is not rasterized again.
    if (coverage.pixels.empty()) return cells[key];

    // Reserve may empty `cells` and `unsent`, so the key goes into both only afterwards.
    Cell cell = Reserve(ToDistanceField(coverage, Spread));
    unsent.push_back(key);
    return cells[key] = std::move(cell);
  }

  /// Cells stand side by side on shelves.
  Cell Reserve(Font::Bitmap field) {
    // A field 60 wide at 2000 would end at 2060, past 2048, so it opens a new shelf below the
    // tallest field of this one.
    if (nextX + field.width > Side) {
      nextX = 0;
      shelfTop = shelfBottom;
    }
    if (shelfTop + field.height > Side) {
      cells.clear();
      unsent.clear();
      nextX = shelfTop = shelfBottom = 0;
      ++generation;
    }
    shelfBottom = std::max(shelfBottom, shelfTop + field.height);
    const int x = std::exchange(nextX, nextX + field.width);
    return {x, shelfTop, std::move(field)};
  }

  void Bind() {
    const bool isNew = !texture.Exists();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture.Id());
    if (isNew) {
      glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, Side, Side);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
      for (const auto& entry : cells) Send(entry.second);
    } else {
      for (const std::uint32_t key : unsent) Send(cells.at(key));
    }
    unsent.clear();
  }

  static void Send(const Cell& cell) {
    const auto& [x, y, field] = cell;
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, field.width, field.height, GL_RED, GL_UNSIGNED_BYTE, field.pixels.data());
  }

  std::unordered_map<std::uint32_t, Cell> cells;
  std::vector<std::uint32_t> unsent;
  int nextX = 0, shelfTop = 0, shelfBottom = 0;
  std::uint32_t generation = 0;
  gl::Object texture{gl::Object::Kind::Texture};
};

PerBoot<Sheet> sheet;

float OutlinePixels(float ems) { return std::clamp(ems * PixelsPerEm, 0.0f, MaxOutline); }

}  // namespace

GlyphAtlas::Glyph GlyphAtlas::Find(FontWeight weight, std::uint32_t id, float outline) {
  const auto& [x, y, field] = sheet->CellOf(weight, id);
  if (field.pixels.empty()) return {};
  // Leaving out the unused margin spares a software driver many pixels.
  const float trim = std::max(Spread - OutlinePixels(outline) - Fringe, 0.5f);
  // The trim comes off both sides. Without an outline it is 10 - 0 - 3 = 7; at 8 pixels the floor
  // of 0.5 holds, which keeps linear filtering within the centres of the outermost texels and out
  // of neighbouring cells.
  const Vector2 size = PixelSize{field.width, field.height}.AsVector() - Vector2::One * (2 * trim);
  const Vector2 corner = PixelSize{field.left, field.top - field.height}.AsVector() + Vector2::One * trim;
  // The field's top row comes first, so its texture coordinates run downward.
  const Vector2 texel = PixelSize{x, y + field.height}.AsVector() + Vector2{trim, -trim};
  return {Rect::Between(corner / PixelsPerEm, (corner + size) / PixelsPerEm),
          Rect::Between(texel / Side, (texel + Vector2{size.x, -size.y}) / Side)};
}

// Follows the scale of ToDistanceField: 0.1 em is 4.8 pixels, and 0.5 - 4.8 / 20 = 0.26.
float GlyphAtlas::EdgeValue(float outline) { return 0.5f - OutlinePixels(outline) / (2 * Spread); }
std::uint32_t GlyphAtlas::Generation() { return sheet->generation; }
void GlyphAtlas::Bind() { sheet->Bind(); }

}  // namespace engine
