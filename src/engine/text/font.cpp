/*
 * Finds the installed font files, turns characters into placed glyphs and draws single glyphs as
 * coverage bitmaps. The constructor opens the same face of the same file twice, in FreeType for
 * drawing and in HarfBuzz for shaping, so a glyph id from Shape means the same glyph to Rasterize.
 * Both methods reuse state inside the handles, the shaping buffer and FreeType's glyph slot, so
 * their results are copied out.
 */
#include "engine/text/font.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include <hb.h>
#include FT_FREETYPE_H

#include <array>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/per_boot.h"

namespace engine {
namespace {

// Every regional face of the family holds the other regions' glyphs too.
constexpr const char* Family = "Noto Sans CJK JP";

template <class T, auto Free>
using Owned = std::unique_ptr<T, decltype([](T* handle) { Free(handle); })>;

struct FontFile {
  std::string path;
  int faceIndex = 0;
};

std::optional<FontFile> Locate(FcConfig* config, int weight) {
  const Owned<FcPattern, FcPatternDestroy> wanted(
      FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, Family, FC_WEIGHT, FcTypeInteger, weight, nullptr));
  const Owned<FcObjectSet, FcObjectSetDestroy> asked(FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr));
  // FcFontList gives only fonts that have this family and weight, whereas FcFontMatch would fall
  // back to the nearest other one.
  const Owned<FcFontSet, FcFontSetDestroy> found(FcFontList(config, wanted.get(), asked.get()));
  FcChar8* path = nullptr;
  if (!found || found->nfont == 0 || FcPatternGetString(found->fonts[0], FC_FILE, 0, &path) != FcResultMatch) return {};
  FontFile file{reinterpret_cast<const char*>(path)};
  FcPatternGetInteger(found->fonts[0], FC_INDEX, 0, &file.faceIndex);
  return file;
}

const FontFile& FileOf(FontWeight weight) {
  // Looked up once per process, so a font installed later is found only after a restart. The order
  // must follow FontWeight, which indexes the array.
  static const auto files = [] {
    const Owned<FcConfig, FcConfigDestroy> config(FcInitLoadConfigAndFonts());
    return std::array{Locate(config.get(), FC_WEIGHT_REGULAR), Locate(config.get(), FC_WEIGHT_BOLD)};
  }();
  const auto& file = files.at(static_cast<std::size_t>(weight));
  if (!file) throw std::runtime_error("the font Noto Sans CJK was not found: install the package fonts-noto-cjk");
  return *file;
}

PerBoot<std::array<std::optional<Font>, 2>> fonts;

}  // namespace

struct Font::Handles {
  Owned<FT_LibraryRec_, FT_Done_FreeType> library;
  /// Freed with the library.
  FT_Face face = nullptr;
  Owned<hb_font_t, hb_font_destroy> shaper;
  Owned<hb_buffer_t, hb_buffer_destroy> buffer{hb_buffer_create()};
};

Font& Font::Get(FontWeight weight) {
  auto& font = fonts->at(static_cast<std::size_t>(weight));
  // If the constructor throws, the slot stays empty and the next call tries again.
  return font ? *font : font.emplace(weight);
}

Font::Font(FontWeight weight) : handles(std::make_unique<Handles>()) {
  const FontFile& file = FileOf(weight);
  FT_Library library = nullptr;
  FT_Init_FreeType(&library);
  handles->library.reset(library);
  if (FT_New_Face(library, file.path.c_str(), file.faceIndex, &handles->face) != 0) {
    throw std::runtime_error("cannot read the font " + file.path);
  }
  const Owned<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(file.path.c_str()));
  const Owned<hb_face_t, hb_face_destroy> face(hb_face_create(blob.get(), file.faceIndex));
  // HarfBuzz counts references: the font keeps the face, and the face the blob, after these locals
  // are gone. No scale is set, so positions come out in the font's own units.
  handles->shaper.reset(hb_font_create(face.get()));
}

Font::~Font() = default;

void Font::Shape(std::span<const std::uint32_t> characters, std::string_view language,
                 std::vector<ShapedGlyph>& glyphs) {
  // Without ligatures, a colour or a caret can fall between any two letters.
  static constexpr hb_feature_t NoLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, 0, HB_FEATURE_GLOBAL_END};

  hb_buffer_t* buffer = handles->buffer.get();
  const int length = static_cast<int>(characters.size());
  // This also drops direction, script and language, so they are set anew on each call.
  hb_buffer_clear_contents(buffer);
  hb_buffer_add_utf32(buffer, characters.data(), length, 0, length);
  hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
  // The font lists the same features under each of its scripts, so mixed text needs no splitting into runs.
  hb_buffer_set_script(buffer, HB_SCRIPT_LATIN);
  hb_buffer_set_language(buffer, hb_language_from_string(language.data(), static_cast<int>(language.size())));
  hb_shape(handles->shaper.get(), buffer, &NoLigatures, 1);

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
  // With 1000 units to the em, an advance of 500 becomes 0.5.
  const auto ems = [this](hb_position_t units) { return static_cast<float>(units) / handles->face->units_per_EM; };
  glyphs.clear();
  for (unsigned i = 0; i < count; ++i) {
    const hb_glyph_position_t& at = positions[i];
    // After shaping, `codepoint` holds a glyph id, and `cluster` the index of a character, as
    // hb_buffer_add_utf32 numbered them from 0.
    glyphs.push_back({infos[i].codepoint, infos[i].cluster, ems(at.x_advance), {ems(at.x_offset), ems(at.y_offset)}});
  }
}

Font::Bitmap Font::Rasterize(std::uint32_t glyph, int pixelsPerEm) {
  FT_Face face = handles->face;
  FT_Set_Pixel_Sizes(face, 0, pixelsPerEm);
  // Hinting would fit the outline to this one pixel size. A glyph that fails to load gives an
  // empty bitmap, just like a blank.
  if (FT_Load_Glyph(face, glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0) return {};

  const FT_Bitmap& drawn = face->glyph->bitmap;
  Bitmap bitmap{static_cast<int>(drawn.width), static_cast<int>(drawn.rows), face->glyph->bitmap_left,
                face->glyph->bitmap_top};
  for (std::ptrdiff_t y = 0; y < bitmap.height; ++y) {
    // A row in memory may be longer than its pixels, so rows are found by pitch and copied one at
    // a time.
    const std::uint8_t* row = drawn.buffer + y * drawn.pitch;
    bitmap.pixels.insert(bitmap.pixels.end(), row, row + bitmap.width);
  }
  return bitmap;
}

}  // namespace engine
