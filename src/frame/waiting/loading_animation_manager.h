#pragma once

#include "frame/core/singleton_behaviour.h"

namespace ui {
class LoadingAnimation;
}

namespace frame {

/// The reasons to wait. Each is a bit, not a count: the first end of a reason clears it.
enum class LoadingType { ResourceLoad = 1, ServerConnect = 2, SceneChange = 4, IconListLoad = 8, PurchaseWait = 16 };

/// Shows the loading animation while there is at least one reason to wait.
class LoadingAnimationManager : public SingletonBehaviour<LoadingAnimationManager> {
 public:
  /// Makes the widget unless it exists.
  void Initialize();
  void BeginLoading(LoadingType type);
  void EndLoading(LoadingType type) { Clear(static_cast<int>(type)); }
  void EndAll() { Clear(playingFlag); }

 private:
  void Clear(int flags);

  int playingFlag = 0;
  Ref<ui::LoadingAnimation> loadingAnimation;
};

}  // namespace frame
