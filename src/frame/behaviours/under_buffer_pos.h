#pragma once

#include "frame/vocabulary.h"

namespace frame {

/// Raises its element above the strip that a phone keeps for itself at the bottom of the screen.
class UnderBufferPos : public Component {
 private:
  static constexpr float ANDROID_UNDER_BUFFER_SIZE = 64;

  void WhenStarted() override;
  void EachFrame() override;

  bool enableAnchor = false;
  FIELDS(enableAnchor)

  Rect lastSafeArea;
  Vector2 initPosition;
};

}  // namespace frame
