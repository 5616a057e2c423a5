#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/math/vector.h"

namespace engine {

enum class FontWeight { Regular, Bold };

/// One weight of Noto Sans CJK, which covers all five languages. Lengths are in ems unless said otherwise.
class Font {
 public:
  struct ShapedGlyph {
    std::uint32_t id;
    /// The index of the first character that it shows.
    std::uint32_t character;
    float advance;
    Vector2 offset;
  };

  /// Coverage from 0 to 255, top row first. `left` and `top` lead from the pen to its corner, in pixels.
  struct Bitmap {
    int width = 0, height = 0, left = 0, top = 0;
    std::vector<std::uint8_t> pixels;
  };

  /// Throws `std::runtime_error`, with advice for the player, when the font is not installed.
  static Font& Get(FontWeight weight);

  explicit Font(FontWeight weight);
  ~Font();

  /// Replaces `glyphs`. The language chooses among the regional forms of a character.
  void Shape(std::span<const std::uint32_t> characters, std::string_view language, std::vector<ShapedGlyph>& glyphs);
  Bitmap Rasterize(std::uint32_t glyph, int pixelsPerEm);

 private:
  struct Handles;

  std::unique_ptr<Handles> handles;
};

}  // namespace engine
