#pragma once

#include "frame/core/singleton_behaviour.h"

namespace ui {
class TouchBlockPanel;
}

namespace frame {

/// Names one block. Ids are never reused, so a stale handle cannot end a newer block. A default one names none.
class TouchBlockHandle {
 public:
  TouchBlockHandle() = default;
  explicit TouchBlockHandle(int uniqueId) : uniqueId(uniqueId) {}

  int UniqueId() const { return uniqueId; }
  explicit operator bool() const { return uniqueId >= 0; }

 private:
  int uniqueId = -1;
};

/// Blocks all touches behind an invisible panel. One block is active at most: a new one ends the last, with its
/// callback.
class TouchBlockManager : public SingletonBehaviour<TouchBlockManager> {
 public:
  static constexpr int NoLimit = -1;

  /// Makes the panel unless it exists.
  void Initialize();
  void Destroy();

  /// Blocks until that many taps or seconds have passed.
  TouchBlockHandle BeginMask(int releaseCount, float releaseTimer, Action<> endCallback = nullptr);
  TouchBlockHandle BeginMaskTrigger(Action<> callback = nullptr) { return BeginMask(NoLimit, NoLimit, callback); }
  TouchBlockHandle BeginMaskTapCount(int releaseCount, Action<> endCallback = nullptr) {
    return BeginMask(releaseCount, NoLimit, endCallback);
  }
  TouchBlockHandle BeginMaskTimer(float releaseTimer, Action<> endCallback = nullptr) {
    return BeginMask(NoLimit, releaseTimer, endCallback);
  }

  /// Ends the block and runs its callback.
  void EndMask(TouchBlockHandle handle);
  /// Ends the block without its callback.
  void ResetMask(TouchBlockHandle handle);
  /// Ends every block without its callback.
  void ClearMask();

 private:
  Ref<ui::TouchBlockPanel> fullScreenTouchMask;
};

/// Blocks touches for as long as it lives, so that a routine that fails or is stopped leaves no block behind.
class TouchBlockScope {
 public:
  TouchBlockScope() : handle(TouchBlockManager::Instance()->BeginMaskTrigger()) {}
  TouchBlockScope(const TouchBlockScope&) = delete;
  ~TouchBlockScope() {
    if (const auto manager = TouchBlockManager::Instance()) manager->ResetMask(handle);
  }

 private:
  TouchBlockHandle handle;
};

}  // namespace frame
