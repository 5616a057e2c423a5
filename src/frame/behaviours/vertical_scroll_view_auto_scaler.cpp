/*
 * Fits the content's height to its number of children and switches scrolling on or off to match,
 * at creation and again when that number changes.
 */
#include "frame/behaviours/vertical_scroll_view_auto_scaler.h"

#include "engine/scene/component_type.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/controls/scroll_view.h"

namespace frame {

REGISTER_COMPONENT(VerticalScrollViewAutoScaler)

void VerticalScrollViewAutoScaler::WhenCreated() {
  scrollView = GetComponent<ScrollView>();
  UpdateSize();
  UpdateScroll();
}

void VerticalScrollViewAutoScaler::EachFrame() {
  if (!content || content->GetNode().ChildCount() == prevChildCount) return;
  UpdateSize();
  UpdateScroll();
}

void VerticalScrollViewAutoScaler::UpdateSize() {
  prevChildCount = content->GetNode().ChildCount();
  // Five children and a row 100 high give 500; the width stays.
  content->SetSize({content->Size().x, contentOrigin->Size().y * static_cast<float>(prevChildCount)});
}

// Compares the content's new height, so it has to run after `UpdateSize`.
void VerticalScrollViewAutoScaler::UpdateScroll() {
  const bool fits = viewport->Size().y >= content->Size().y;
  scrollView->SetMovement(fits ? ScrollView::Movement::Clamped : ScrollView::Movement::Elastic);
  scrollView->SetEnabled(!fits);
}

}  // namespace frame
