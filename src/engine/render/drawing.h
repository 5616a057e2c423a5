#pragma once

#include "engine/core/action.h"
#include "engine/device/bitmap.h"
#include "engine/render/draw_record.h"

namespace engine {

/// Runs the cameras in each frame's draw phase and shows the result in the window.
class Drawing {
 public:
  /// Making a window switches it on. While it is off, only `Capture` touches the graphics.
  static void SetEnabled(bool enabled);

  /// Draws the scene now and reads the picture back. Without a window it makes one off screen.
  static Bitmap Capture();

  /// `draw` is called after the last camera, with the screen's picture as the target of draws; `describe` writes down
  /// all that it would draw, so that a picture that would not change need not be drawn again.
  static void SetOverlay(Action<> draw, Action<DrawRecord&> describe);

  /// Of the last picture drawn.
  static int DrawCallCount();
  /// The cameras' passes and the overlays drawn since the boot. A picture that would not change draws none.
  static int PassCount();
  static int TriangleCount();
};

}  // namespace engine
