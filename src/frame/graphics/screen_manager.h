#pragma once

#include "frame/core/singleton_behaviour.h"

namespace frame {

/// Lowers the render size to a base height, and never raises it above the screen's own.
class ScreenManager : public SingletonBehaviour<ScreenManager> {
 public:
  /// Must run before anything else here.
  void Boot(int baseHeight) { SetResolutionWithBaseHeight(baseHeight, 1); }
  /// Does nothing for the base height that is in force, whatever the scale.
  void SetResolutionWithBaseHeight(int baseHeight, float scale);
  void SetResolution(float scale);
  void RegisterResolutionChangedCallback(Action<int, int> func) { onResolutionChanged.Add(std::move(func)); }
  /// A soft restart keeps the resolution.
  void Reset() {}

  int OriginalWidth() const;
  int OriginalHeight() const;
  int Width() const { return width; }
  int Height() const { return height; }
  int RefHeight() const { return refHeight; }
  float ConvertRate() const { return convertRate; }

 private:
  int width = 0;
  int height = 0;
  int refHeight = 0;
  float convertRate = 0;
  Event<int, int> onResolutionChanged;
};

}  // namespace frame
