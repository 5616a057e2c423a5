#pragma once

#include "ui/dialogs/common/pop_window_base.h"

namespace ui {

/// A dialog for a text that is too long for the screen.
class PopCommonScrollWindow : public PopWindowBase {
 public:
  void StartWindow(int descriptionTextId, int titleTextId = 0);
  void StartWindow(const OptionalText& text, const OptionalText& titleString);
  void SetText(const OptionalText& descriptionString = {}, const OptionalText& titleString = {});

 private:
  /// The scrolled content.
  Ref<RectTransform> scrollRoot;
  Ref<Text> descriptionText;
  FIELDS_WITH(PopWindowBase, scrollRoot, descriptionText)
};

}  // namespace ui
