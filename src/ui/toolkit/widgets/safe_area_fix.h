#pragma once

#include "frame/vocabulary.h"

namespace ui {

/// Keeps a panel whose parent fills the screen clear of notches and rounded corners.
class SafeAreaFix : public Component {
 public:
  void Refresh();
  static Rect GetSafeArea();
  /// In screen pixels.
  void ApplySafeArea(const Rect& area);

 private:
  void WhenCreated() override { Refresh(); }
  void EachFrame() override { Refresh(); }

  Rect lastSafeArea;
};

}  // namespace ui
