#pragma once

#include <vector>

#include "engine/scene/rect_transform.h"
#include "frame/vocabulary.h"

namespace ui {

/// Makes an endless strip of a few elements of one height: as their root moves up or down, those that leave at one
/// end come back at the other.
class InfinityVerticalScroll {
 public:
  static constexpr int MinElementCount = 3;

  /// The elements are children of the root. Also resets.
  void Init(Ref<RectTransform> inRoot, std::vector<Ref<RectTransform>> inElements);
  /// Puts the root back, with the elements stacked downward from it in their order.
  void Reset();
  /// Call it after moving the root.
  void UpdateRect();

  Ref<RectTransform> HeadElement() const { return elements.at(headIndex); }
  Ref<RectTransform> TailElement() const { return elements.at(tailIndex); }
  void SetHeadIndex(int index);

  /// Moves the top element to the bottom.
  void Next();
  /// Moves the bottom element to the top.
  void Prev();
  bool IsOutOfViewForward() const { return root->AnchoredPosition().y > HeadElement()->Size().y + offsetHeight; }
  bool IsOutOfViewBack() const { return root->AnchoredPosition().y < offsetHeight; }

  void FixElementsPosition();
  /// Of the whole stack.
  float CalculateHeight() const { return elements.at(0)->Size().y * static_cast<float>(elements.size()); }

 private:
  Ref<RectTransform> root;
  std::vector<Ref<RectTransform>> elements;
  int headIndex = 0, tailIndex = 0;
  /// How far down the head has been carried.
  float offsetHeight = 0;
};

}  // namespace ui
