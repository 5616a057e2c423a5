#pragma once

#include "engine/core/action.h"
#include "engine/device/bitmap.h"

namespace engine {

/// Runs the cameras in each frame's draw phase and shows the result in the window.
class Drawing {
 public:
  /// Making a window switches it on. While it is off, only `Capture` touches the graphics.
  static void SetEnabled(bool enabled);

  /// Draws the scene now and reads the picture back. Without a window it makes one off screen.
  static Bitmap Capture();

  /// Raised after the last camera, with the screen's picture as the target of draws.
  static Event<>& OnOverlay();

  /// Of the last picture drawn.
  static int DrawCallCount();
  static int TriangleCount();
};

}  // namespace engine
