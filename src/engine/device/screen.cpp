/*
 * Keeps the size of the window's picture and the share of it that is rendered, and derives the
 * render size from both on each call. Storing a share instead of pixels lets the render size
 * follow when `Window` resizes the picture.
 */
#include "engine/device/screen.h"

#include "engine/core/files.h"
#include "engine/core/per_boot.h"
#include "engine/render/drawing.h"

namespace engine {
namespace {

struct Display {
  PixelSize native{720, 1280};
  /// The render size's share of the native one.
  Vector2 share = Vector2::One;
};

PerBoot<Display> display;

}  // namespace

PixelSize Screen::Size() {
  const Vector2 size = display->native.AsVector() * display->share;
  const auto whole = [](float length) { return std::max(static_cast<int>(std::lround(length)), 1); };
  return {whole(size.x), whole(size.y)};
}

PixelSize Screen::NativeSize() { return display->native; }
// At least 1 each way, because `SetResolution` divides by it.
void Screen::SetNativeSize(PixelSize size) { display->native = {std::max(size.width, 1), std::max(size.height, 1)}; }

void Screen::SetResolution(int width, int height) {
  constexpr float RoundingSlack = 1.5f;
  const Vector2 native = display->native.AsVector();
  const Vector2 asked = PixelSize{width, height}.AsVector();
  const float share = Clamp01(asked.y / native.y);
  // A request in the window's shape to within rounding keeps its own width; any other follows the
  // height alone: 400 x 400 of 720 x 1280 has a share of 0.3125 and becomes 225 x 400.
  const bool hasWindowsShape = std::abs(native.x * share - asked.x) < RoundingSlack;
  display->share = {hasWindowsShape ? Clamp01(asked.x / native.x) : share, share};
}

Rect Screen::SafeArea() {
  const Vector2 size = Size().AsVector();
  return {0, 0, size.x, size.y};
}

Bitmap Screen::Capture() { return Drawing::Capture(); }
void Screen::SaveScreenshot(const std::filesystem::path& file) { ReplaceFile(file, Capture().ToPng()); }

}  // namespace engine
