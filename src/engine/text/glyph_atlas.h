#pragma once

#include "engine/text/font.h"

namespace engine {

/// One texture with the distance fields of the glyphs in use, which stay crisp at any size and give outlines too.
class GlyphAtlas {
 public:
  struct Glyph {
    /// In ems from the pen. Empty for a blank.
    Rect box;
    Rect uv;
  };

  /// Draws the glyph into the atlas on first use. The box has room for an outline that many ems wide.
  static Glyph Find(FontWeight weight, std::uint32_t id, float outline);
  /// The field's value at that many ems outside the ink.
  static float EdgeValue(float outline);
  /// Changes when the atlas was full and started again, which voids all glyphs found before.
  static std::uint32_t Generation();

  /// Only while drawing.
  static void Bind();
};

}  // namespace engine
