#pragma once

#include "ui/toolkit/ui_control_base.h"

namespace engine {
class ClipPlayer;
}

namespace ui {

/// The indicator shown while anything loads. `LoadingAnimationManager` owns the only one.
class LoadingAnimation : public UIControlBase {
 public:
  void Init(Action<> initializedCallback = nullptr) override;
  void Begin();
  void End();
  bool Playing() const { return playing; }

 private:
  Ref<ClipPlayer> loadAnimator;
  FIELDS(loadAnimator)

  bool playing = false;
};

}  // namespace ui
