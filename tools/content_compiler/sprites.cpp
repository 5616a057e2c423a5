/*
 * Draws SVG sources into textures and the sprites that lie on them. CompileSprites groups drawings
 * by the folder that starts their name, and AddAtlas packs each group onto as many pages as it
 * needs; CompilePictures gives each drawing a texture to itself. Both go through Draw for the
 * image and AddSprite for the region. Positions are counted in pixels from the top left until
 * AddSprite turns them over.
 */
#include <cairo.h>
#include <fmt/format.h>
#include <librsvg/rsvg.h>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <cstring>
#include <sstream>
#include <utility>

#include "content_compiler/build.h"
#include "engine/render/texture.h"
#include "engine/ui/sprite.h"

namespace content {
namespace {

using engine::PixelSize;
using engine::Sprite;
using engine::SpriteAtlas;
using engine::Texture;

constexpr std::string_view Version = "sprites 1";
constexpr PixelSize MaxPage{2048, 4096};
/// Each sprite's edge is repeated this far, and cells lie on this grid, so that no smaller copy mixes two sprites.
constexpr int Gutter = 1 << Texture::Halvings;

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

/// A picture being drawn.
class Easel {
 public:
  explicit Easel(PixelSize size)
      : surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.width, size.height), cairo_surface_destroy),
        pen(cairo_create(surface.get()), cairo_destroy) {}

  cairo_t* Pen() const { return pen.get(); }

  std::string ToPng() const {
    std::string png;
    // Captures nothing, so it converts to the C callback cairo wants; the string arrives through
    // the untyped pointer instead.
    const auto write = [](void* to, const unsigned char* bytes, unsigned count) {
      static_cast<std::string*>(to)->append(reinterpret_cast<const char*>(bytes), count);
      return CAIRO_STATUS_SUCCESS;
    };
    const cairo_status_t status = cairo_surface_write_to_png_stream(surface.get(), write, &png);
    if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error(cairo_status_to_string(status));
    return png;
  }

 private:
  // Declared before the pen, because members are initialized in this order and the pen is created
  // on the surface.
  Surface surface;
  std::unique_ptr<cairo_t, decltype(&cairo_destroy)> pen;
};

Surface FromPng(std::string_view png) {
  const auto read = [](void* from, unsigned char* bytes, unsigned count) {
    // Each call takes its bytes off the front of the view, which is FromPng's own copy, so the
    // caller's view does not move.
    auto& rest = *static_cast<std::string_view*>(from);
    if (rest.size() < count) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(bytes, rest.data(), count);
    rest.remove_prefix(count);
    return CAIRO_STATUS_SUCCESS;
  };
  return {cairo_image_surface_create_from_png_stream(read, &png), cairo_surface_destroy};
}

[[noreturn]] void Throw(GError* error) {
  // Takes over the error and frees it once the exception has copied its message. A null error gets
  // the general message.
  const std::unique_ptr<GError, decltype(&g_error_free)> owned(error, g_error_free);
  throw std::runtime_error(error ? error->message : "cannot be drawn");
}

std::string Rasterize(const std::string& svg) {
  GError* error = nullptr;
  const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> drawing(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
  if (!drawing) Throw(error);
  RsvgRectangle area{};
  if (!rsvg_handle_get_intrinsic_size_in_pixels(drawing.get(), &area.width, &area.height)) {
    throw std::runtime_error("<svg> needs a width and a height");
  }
  // Fractions are rounded up so that nothing is cut off: a width of 10.2 gets 11 pixels, while the
  // drawing itself is still rendered 10.2 wide.
  const Easel easel({static_cast<int>(std::ceil(area.width)), static_cast<int>(std::ceil(area.height))});
  if (!rsvg_handle_render_document(drawing.get(), easel.Pen(), &area, &error)) Throw(error);
  return easel.ToPng();
}

engine::Edges ReadBorder(const std::string& svg, PixelSize size) {
  constexpr std::string_view Attribute = "data-border=\"";
  // Searches the plain text, so the first occurrence counts. Without one the border is zero on all
  // sides.
  const std::size_t found = svg.find(Attribute);
  if (found == svg.npos) return {};
  engine::Edges border;
  std::istringstream numbers(svg.substr(found + Attribute.size()));
  numbers >> border.left >> border.top >> border.right >> border.bottom;
  // Reading stops at the closing quote, so fewer than four numbers leave the stream failed.
  if (!numbers) throw std::runtime_error("data-border: expected left, top, right and bottom");
  // A 32 by 32 sprite with 8 on each side keeps a middle of 16 by 16; with 16 on each side nothing
  // is left and it throws.
  const engine::Vector2 middle = size.AsVector() - border.Total();
  if (middle.x <= 0 || middle.y <= 0) throw std::runtime_error("data-border: leaves nothing to stretch");
  return border;
}

struct Drawing {
  // Stays null when drawing failed, which CompileSprites uses to skip the slot. It points into the
  // caller's list of sources, which must outlive the drawing.
  const Source* source = nullptr;
  std::string png;
  PixelSize size;
  engine::Edges border;
  /// Its top left corner on its page.
  int x = 0, y = 0;
};

/// Puts the sprite that `data-over` names below the drawing.
std::string WithUnderlay(const Build& build, std::string svg) {
  constexpr std::string_view Attribute = "data-over=\"";
  const std::size_t found = svg.find(Attribute);
  if (found == svg.npos) return svg;
  const std::size_t start = found + Attribute.size();
  const std::string name = svg.substr(start, svg.find('"', start) - start);
  for (const Source& sprite : build.Sources("sprites", ".svg")) {
    // The other sprite's whole text goes right behind the tag that holds the attribute, so it is
    // painted first and ends up below. It is inserted as read, so a data-over of its own is not
    // followed.
    if (sprite.name == name) return svg.insert(svg.find('>', start) + 1, sprite.Read());
  }
  throw std::runtime_error("data-over: there is no sprite " + name);
}

Drawing Draw(const Build& build, const Source& source) {
  const std::string svg = WithUnderlay(build, source.Read());
  // The key is the combined text, so a change to the sprite underneath redraws this one too.
  std::string png = build.Cached({Version, svg}, [&svg] { return Rasterize(svg); });
  const PixelSize size = engine::Bitmap::SizeOfPng(png);
  // The border is also read from the combined text: a drawing without one takes that of the sprite
  // below it.
  return {&source, std::move(png), size, ReadBorder(svg, size)};
}

/// Lists a drawing as a sprite on a texture of that size.
void AddSprite(Build& build, const Drawing& drawing, std::string_view texture, PixelSize page) {
  const engine::Rect whole = engine::Rect::Between({}, page.AsVector());
  // Drawings count y downwards and regions upwards. On a page 100 high, a drawing at y 10 with a
  // height of 20 has its lower corner at 70.
  const engine::Vector2 corner = PixelSize{drawing.x, page.height - drawing.y - drawing.size.height}.AsVector();
  const engine::Vector2 size = drawing.size.AsVector();
  const Sprite::Region region{size, engine::Rect::Between(whole.ShareOf(corner), whole.ShareOf(corner + size)),
                              drawing.border};
  build.Add(Sprite::AssetKind, drawing.source->name, Sprite::Encode(texture, region), drawing.source->file);
}

struct Page {
  PixelSize size;
  std::vector<Drawing> drawings;
};

/// Moves as many of the drawings as fit onto a new page.
Page FillPage(std::vector<Drawing>& waiting) {
  // Rounds up to whole cells and adds one for the gutter on each side. With a Gutter of 8, 20
  // pixels need 3 cells and take 5.
  const auto cellsFor = [](int pixels) { return static_cast<stbrp_coord>((pixels + Gutter - 1) / Gutter + 2); };
  std::vector<stbrp_rect> cells;
  for (const Drawing& drawing : waiting)
    cells.push_back({0, cellsFor(drawing.size.width), cellsFor(drawing.size.height)});
  // One node per cell of width is what stb_rect_pack needs to pack at full precision.
  std::vector<stbrp_node> skyline(MaxPage.width / Gutter);
  stbrp_context packer;
  stbrp_init_target(&packer, MaxPage.width / Gutter, MaxPage.height / Gutter, skyline.data(), MaxPage.width / Gutter);
  stbrp_pack_rects(&packer, cells.data(), static_cast<int>(cells.size()));

  Page page;
  auto cell = cells.begin();
  // Empties the list while walking the old one, so drawings that found no place go back into it
  // for the next page. The packer keeps the rectangles in their given order, so cells and drawings
  // advance together.
  for (Drawing& drawing : std::exchange(waiting, {})) {
    const stbrp_rect& placed = *cell++;
    // Skips the gutter cell: a place at cell 2 with a Gutter of 8 puts the picture at pixel 24.
    drawing.x = (placed.x + 1) * Gutter;
    drawing.y = (placed.y + 1) * Gutter;
    (placed.was_packed ? page.drawings : waiting).push_back(std::move(drawing));
    if (!placed.was_packed) continue;
    // The page grows only as far as its cells reach, gutters included, and so may be smaller than
    // MaxPage.
    page.size.width = std::max(page.size.width, (placed.x + placed.w) * Gutter);
    page.size.height = std::max(page.size.height, (placed.y + placed.h) * Gutter);
  }
  // Each call must place at least one drawing, or the loop in AddAtlas would never end.
  if (page.drawings.empty()) throw std::runtime_error(waiting.front().source->name + " is too large for an atlas");
  return page;
}

std::string PaintPage(const Page& page) {
  const Easel easel(page.size);
  for (const Drawing& drawing : page.drawings) {
    cairo_set_source_surface(easel.Pen(), FromPng(drawing.png).get(), drawing.x, drawing.y);
    // Repeats the edge pixels outside the picture, which fills the gutter when the larger
    // rectangle below is painted. It is a setting of the source, so it has to follow the call that
    // sets that.
    cairo_pattern_set_extend(cairo_get_source(easel.Pen()), CAIRO_EXTEND_PAD);
    cairo_rectangle(easel.Pen(), drawing.x - Gutter, drawing.y - Gutter, drawing.size.width + 2 * Gutter,
                    drawing.size.height + 2 * Gutter);
    cairo_fill(easel.Pen());
  }
  return easel.ToPng();
}

void AddAtlas(Build& build, const std::string& name, std::vector<Drawing> drawings) {
  const fs::path folder = build.SourceFolder() / "sprites" / name;
  std::vector<std::string> addresses;
  // Collected before the paging, which moves the drawings out of this list.
  for (const Drawing& drawing : drawings) addresses.push_back(drawing.source->name);
  build.Add(SpriteAtlas::AssetKind, "Atlas/" + name, SpriteAtlas::Encode(addresses), folder);

  for (int number = 1; !drawings.empty(); ++number) {
    const Page page = FillPage(drawings);
    const std::string texture = fmt::format("Atlas/{}/Page{}", name, number);
    std::string contents;
    for (const Drawing& drawing : page.drawings) {
      // Positions and images together form the cache key, so a page is painted anew when a drawing
      // changes or moves.
      contents += fmt::format("{} {} {}", drawing.x, drawing.y, drawing.png);
      // Regions are shares of the page, so this has to wait until FillPage has settled the final
      // size.
      AddSprite(build, drawing, texture, page.size);
    }
    build.Add(Texture::AssetKind, texture, build.Cached({Version, contents}, [&] { return PaintPage(page); }), folder);
  }
}

void CompileSprites(Build& build) {
  const std::vector<Source> sources = build.Sources("sprites", ".svg");
  std::vector<Drawing> drawings(sources.size());
  build.ForEach(sources, [&](const Source& source) {
    if (source.name.find('/') == std::string::npos) throw std::runtime_error("belongs in the folder of an atlas");
    // Each source has its own slot, found by its place in the list, so the result does not depend
    // on the order in which sources are drawn.
    drawings[&source - sources.data()] = Draw(build, source);
  });

  std::map<std::string, std::vector<Drawing>> atlases;
  for (Drawing& drawing : drawings) {
    if (!drawing.source) continue;
    const std::string& address = drawing.source->name;
    // The address belongs to the source and not to the drawing, so it stays valid while the
    // drawing is moved away.
    atlases[address.substr(0, address.find('/'))].push_back(std::move(drawing));
  }
  for (auto& [name, members] : atlases) AddAtlas(build, name, std::move(members));
}

void CompilePictures(Build& build) {
  build.ForEach(build.Sources("pictures", ".svg"), [&build](const Source& source) {
    const Drawing drawing = Draw(build, source);
    build.Add(Texture::AssetKind, source.name, drawing.png, source.file);
    // The drawing still has its position of 0, 0 and the page is just its size, so the region
    // covers the whole texture. Sprite and texture share one name and differ in kind.
    AddSprite(build, drawing, source.name, drawing.size);
  });
}

CONTENT_STEP(Compile, CompileSprites)
CONTENT_STEP(Compile, CompilePictures)

}  // namespace
}  // namespace content
