/*
 * Recycles a ring of elements: head and tail are indices into a vector that keeps its order, and
 * only positions and sibling order change. UpdateRect compares the root's height with offsetHeight
 * and steps until the head is in view again.
 */
#include "ui/toolkit/widgets/infinity_vertical_scroll.h"

namespace ui {

void InfinityVerticalScroll::Init(Ref<RectTransform> inRoot, std::vector<Ref<RectTransform>> inElements) {
  root = inRoot;
  elements = std::move(inElements);
  Reset();
}

void InfinityVerticalScroll::Reset() {
  root->SetAnchoredPosition({});
  SetHeadIndex(0);
  offsetHeight = 0;
  FixElementsPosition();
}

void InfinityVerticalScroll::FixElementsPosition() {
  float y = 0;
  for (const auto& element : elements) {
    element->SetAnchoredPosition({element->AnchoredPosition().x, y});
    y -= element->Size().y;
  }
}

void InfinityVerticalScroll::SetHeadIndex(int index) {
  if (elements.empty()) return;
  const int count = static_cast<int>(elements.size());
  // Wraps both ways, since % keeps the sign of a negative: with 3 elements, -1 becomes (-1 + 3) %
  // 3 = 2.
  headIndex = (index % count + count) % count;
  tailIndex = (headIndex + count - 1) % count;
}

void InfinityVerticalScroll::UpdateRect() {
  // A strip without height would never catch up.
  if (elements.empty() || CalculateHeight() <= 0) return;
  while (IsOutOfViewForward()) Next();
  while (IsOutOfViewBack()) Prev();
}

void InfinityVerticalScroll::Next() {
  SetHeadIndex(headIndex + 1);
  // The old head is the tail by now, so it goes down by the whole stack.
  RectTransform& moved = *TailElement();
  moved.GetNode().SetAsLastSibling();
  moved.SetAnchoredPosition(moved.AnchoredPosition() - Vector2{0, CalculateHeight()});
  offsetHeight += moved.Size().y;
}

void InfinityVerticalScroll::Prev() {
  SetHeadIndex(headIndex - 1);
  RectTransform& moved = *HeadElement();
  moved.GetNode().SetAsFirstSibling();
  moved.SetAnchoredPosition(moved.AnchoredPosition() + Vector2{0, CalculateHeight()});
  offsetHeight -= moved.Size().y;
}

}  // namespace ui
