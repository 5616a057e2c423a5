#pragma once

#include <limits>
#include <vector>

#include "frame/vocabulary.h"

namespace ui {

class UIControlBase;
class UIIcon;

/// The skills or items of a scrolling grid, in the order first added: one pooled icon for each kind, with its count.
class CountedIconGrid {
 public:
  static constexpr int NoLimit = std::numeric_limits<int>::max();

  /// The window takes the icons' taps, and must own this grid.
  explicit CountedIconGrid(UIControlBase& window) : window(window) {}

  /// A new kind waits for its icon; one without an icon id is not counted.
  void Add(int id, int iconId, int count);

  /// Gives waiting kinds their icons, and answers whether any got one. A long press is told the kind's id.
  bool PlaceWaiting(Node& parent, bool isContentShown, const Action<int>& onLongTap, int limit = NoLimit);
  /// Shows an icon that stands for no kind and ignores taps.
  Ref<UIIcon> Place(Node& parent, int iconId, int count);

  void ClipTo(const RectTransform& viewport);
  /// Shows just the icons that reach into the viewport.
  void Cull();
  /// Gives all icons back. Every kind then waits for a new one.
  void ReleaseIcons();

 private:
  struct Kind {
    int id = 0;
    int iconId = 0;
    int count = 0;
    bool isWaiting = true;
  };

  UIControlBase& window;
  std::vector<Kind> kinds;
  std::vector<Ref<UIIcon>> placedIcons;
};

}  // namespace ui
