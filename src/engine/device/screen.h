#pragma once

#include <filesystem>

#include "engine/device/bitmap.h"

namespace engine {

/// The picture that the game draws. Every screen position, the pointer's too, is in its pixels from the lower left.
/// Without a window it is 720 x 1280.
class Screen {
 public:
  /// The internal render size, which the window stretches to `NativeSize`.
  static PixelSize Size();
  static int Width() { return Size().width; }
  static int Height() { return Size().height; }

  /// The part of the window that shows the game.
  static PixelSize NativeSize();
  static void SetNativeSize(PixelSize size);

  /// Lowers the render size. It keeps the window's shape, and its share of the native size when the window changes.
  static void SetResolution(int width, int height);

  /// What no notch or rounded corner covers: on a desktop, everything.
  static Rect SafeArea();

  /// Draws the scene as it stands, even while drawing is off or there is no window.
  static Bitmap Capture();
  /// Writes `Capture` as a PNG file. Throws when it cannot.
  static void SaveScreenshot(const std::filesystem::path& file);
};

}  // namespace engine
