#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace engine {

struct PixelSize {
  int width = 0, height = 0;

  constexpr Vector2 AsVector() const { return {static_cast<float>(width), static_cast<float>(height)}; }
  constexpr bool operator==(const PixelSize&) const = default;
};

/// A picture in memory: red, green, blue and straight alpha bytes, the top row first.
struct Bitmap {
  static constexpr int BytesPerPixel = 4;

  PixelSize size;
  std::vector<std::uint8_t> bytes;

  /// These two throw `std::runtime_error` for anything but a PNG file.
  static Bitmap FromPng(std::string_view png);
  static PixelSize SizeOfPng(std::string_view png);
  std::string ToPng() const;

  /// Counted from the top left.
  Color At(int x, int y) const;
  void FlipRows();
  void Premultiply();
};

}  // namespace engine
