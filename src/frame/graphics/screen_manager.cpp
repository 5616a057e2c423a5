/*
 * Derives the drawing size from a wanted height, keeping the proportions of the native screen, and
 * tells listeners once it is set.
 */
#include "frame/graphics/screen_manager.h"

#include "engine/device/screen.h"
#include "engine/scene/component_type.h"

namespace frame {

REGISTER_COMPONENT(ScreenManager)

namespace {

int Scaled(int pixels, float factor) { return static_cast<int>(static_cast<float>(pixels) * factor); }

}  // namespace

int ScreenManager::OriginalWidth() const { return Screen::NativeSize().width; }
int ScreenManager::OriginalHeight() const { return Screen::NativeSize().height; }

void ScreenManager::SetResolutionWithBaseHeight(int baseHeight, float scale) {
  // The same height as last time does nothing, whatever the scale.
  if (std::exchange(refHeight, baseHeight) != baseHeight) SetResolution(scale);
}

void ScreenManager::SetResolution(float scale) {
  // The cap prevents enlarging: a native 1200 x 2560 with a base height of 1280 gives 0.5 and 600
  // x 1280, while a base height of 3000 gives 1.
  convertRate = std::min(static_cast<float>(refHeight) / static_cast<float>(OriginalHeight()), 1.0f);
  width = Scaled(OriginalWidth(), convertRate);
  height = Scaled(OriginalHeight(), convertRate);
  if (!Approximately(scale, 1)) {
    width = Scaled(width, scale);
    height = Scaled(height, scale);
  }
  Screen::SetResolution(width, height);
  onResolutionChanged(width, height);
}

}  // namespace frame
