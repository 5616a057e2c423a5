#pragma once

#include "frame/vocabulary.h"

namespace engine {
class ScrollView;
}

namespace frame {

/// Beside a scroll view of equal rows: sizes the content to its children, and lets it scroll only when they overflow.
class VerticalScrollViewAutoScaler : public Component {
 private:
  void WhenCreated() override;
  void EachFrame() override;
  void UpdateSize();
  void UpdateScroll();

  /// One row, for its height.
  Ref<RectTransform> contentOrigin;
  Ref<RectTransform> viewport;
  Ref<RectTransform> content;
  FIELDS(contentOrigin, viewport, content)

  Ref<ScrollView> scrollView;
  int prevChildCount = 0;
};

}  // namespace frame
