#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/color.h"

namespace engine {

class Texture;

/// The shapes of one graphic: runs of quadrilaterals, each run painted in one way.
class GraphicMesh {
 public:
  enum class Paint {
    Picture,
    /// A picture whose light is added to what lies behind.
    Glow,
    /// The glyph atlas, which holds distances to an edge.
    Glyph,
  };

  struct Corner {
    Vector2 position, uv;
  };

  struct Quad {
    /// In order round its edge.
    std::array<Corner, 4> corners;
    /// Stands in for the graphic's colour, of which only the opacity then counts.
    std::optional<Color> ownColor;
    /// For glyphs: the value of the distance field at which the ink ends.
    float edge = 0;
  };

  struct Run {
    Paint paint;
    /// Null for plain colour and for glyphs.
    std::shared_ptr<Texture> texture;
    std::size_t first, count;
    Vector2 min, max;
  };

  void Clear();
  /// Chooses how the quadrilaterals that follow are painted.
  void Use(Paint paint, std::shared_ptr<Texture> texture = nullptr);
  void Add(const Quad& quad);
  void Add(const Rect& area, const Rect& uv, std::optional<Color> ownColor = {}, float edge = 0);

  std::span<const Run> Runs() const { return runs; }
  std::span<const Quad> QuadsOf(const Run& run) const { return std::span(quads).subspan(run.first, run.count); }
  /// Changes with each `Clear`.
  std::uint32_t Stamp() const { return stamp; }

 private:
  std::vector<Run> runs;
  std::vector<Quad> quads;
  std::uint32_t stamp = 0;
};

}  // namespace engine
