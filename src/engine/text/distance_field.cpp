/*
 * Turns a glyph's coverage bitmap into a distance field. ToDistanceField fills two grids with
 * squared distances, to ink and to paper, known at first only from each pixel itself.
 * DistanceTransform spreads them over the grid, columns first and then rows, and the difference of
 * their roots becomes a byte.
 */
#include "engine/text/distance_field.h"

namespace engine {
namespace {

constexpr float Far = 1e9f;

/// Felzenszwalb and Huttenlocher's transform: each cell becomes the least of any cell's value plus its squared
/// distance.
class DistanceTransform {
 public:
  DistanceTransform(int width, int height) : width(width), height(height), hull(std::max(width, height)) {}

  void Apply(std::vector<float>& grid) {
    for (int x = 0; x < width; ++x) ApplyToLine(grid.data() + x, width, height);
    for (std::ptrdiff_t y = 0; y < height; ++y) ApplyToLine(grid.data() + y * width, 1, width);
  }

 private:
  struct Parabola {
    float at, value, lowestFrom;
  };

  void ApplyToLine(float* line, std::ptrdiff_t stride, int length) {
    Parabola* const first = hull.data();
    Parabola* end = first;
    for (int i = 0; i < length; ++i) {
      Parabola next{static_cast<float>(i), line[i * stride], -Far};
      // Far marks a cell with no known distance. It adds no parabola, and a line of such cells
      // stays as it is.
      if (next.value >= Far) continue;
      for (; end != first; --end) {
        const Parabola& last = end[-1];
        // Where the two parabolas cross: value 0 at 0 and value 8 at 4 give (8 / 4 + 4 + 0) / 2 =
        // 3. Unless that lies after the last one's start, the last is lowest nowhere and is
        // dropped.
        next.lowestFrom = ((next.value - last.value) / (next.at - last.at) + next.at + last.at) / 2;
        if (next.lowestFrom > last.lowestFrom) break;
      }
      *end++ = next;
    }
    if (end == first) return;

    const Parabola* lowest = first;
    for (int i = 0; i < length; ++i) {
      const auto at = static_cast<float>(i);
      while (lowest + 1 != end && lowest[1].lowestFrom < at) ++lowest;
      line[i * stride] = lowest->value + (at - lowest->at) * (at - lowest->at);
    }
  }

  int width, height;
  std::vector<Parabola> hull;
};

}  // namespace

Font::Bitmap ToDistanceField(const Font::Bitmap& coverage, int spread) {
  Font::Bitmap field{coverage.width + 2 * spread, coverage.height + 2 * spread, coverage.left - spread,
                     coverage.top + spread};
  field.pixels.resize(static_cast<std::size_t>(field.width) * field.height);

  std::vector<float> toInk(field.pixels.size(), Far);
  std::vector<float> toPaper(field.pixels.size(), 0);
  for (int y = 0; y < coverage.height; ++y) {
    for (int x = 0; x < coverage.width; ++x) {
      const std::uint8_t covered = coverage.pixels[y * coverage.width + x];
      if (covered == 0) continue;
      // A partly covered pixel tells how far its centre is from the edge.
      const float depth = static_cast<float>(covered) / 255 - 0.5f;
      const int cell = (y + spread) * field.width + x + spread;
      toInk[cell] = depth < 0 ? depth * depth : 0;
      // A byte of 64 gives a depth of about -0.25, so 0.06 to ink and 0 to paper. A full pixel
      // gets Far, so that its distance comes from other cells.
      toPaper[cell] = covered == 255 ? Far : depth > 0 ? depth * depth : 0;
    }
  }
  DistanceTransform transform(field.width, field.height);
  transform.Apply(toInk);
  transform.Apply(toPaper);

  for (std::size_t cell = 0; cell < field.pixels.size(); ++cell) {
    const float depth = std::sqrt(toPaper[cell]) - std::sqrt(toInk[cell]);
    // With a spread of 10, depths of -10, 0 and 5 give 0, 128 and 191.
    field.pixels[cell] = static_cast<std::uint8_t>(std::lround(255 * Clamp01(0.5f + depth / (2.0f * spread))));
  }
  return field;
}

}  // namespace engine
