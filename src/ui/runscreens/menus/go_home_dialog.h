#pragma once

#include "frame/widgets/ui_manager.h"

namespace ui {

class PopCommonWindow;

/// A window's own dialog, in which it asks whether to end the run.
class GoHomeDialog {
 public:
  void Create(const Container& container, int siblingIndex);
  /// After a yes the dialog stays, with dead buttons, while the run ends.
  void Ask(Action<> onYes);
  void Destroy();

 private:
  Ref<PopCommonWindow> popWindow;
};

}  // namespace ui
