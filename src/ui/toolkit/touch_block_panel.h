#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "frame/waiting/touch_block_manager.h"
#include "ui/toolkit/ui_control_base.h"

namespace ui {

/// One block of touches, which ends after some taps, after a time, or when told to.
class TouchBlockContent {
 public:
  void Begin(int releaseTapCount, float releaseTime, Action<> callback);
  void OnUpdate(float currentTime);
  void OnTouch();
  /// Does nothing unless it is active, so the callback runs once at most.
  void OnBlockEnd(bool invokeCallback);

  bool IsActive() const { return isActive; }
  int UniqueId() const { return uniqueId; }

 private:
  int uniqueId = -1;
  bool isActive = false;
  Action<> endCallback;
  float beginTime = 0;
  /// Negative for no limit.
  float limitTime = 0;
  int limitCount = 0;
  int currentCount = 0;
};

/// The invisible button that covers the screen while a block is active. `TouchBlockManager` owns the only one.
class TouchBlockPanel : public UIControlBase {
 public:
  void Init(Action<> initializedCallback = nullptr) override;
  void Destroy();

  /// Ends the running block first, with its callback. A negative count or time is no limit.
  TouchBlockHandle Begin(int releaseTapCount, float releaseTime, Action<> callback);
  void End(TouchBlockHandle handle) { EndBlock(handle, /*invokeCallback=*/true); }
  void Reset(TouchBlockHandle handle) { EndBlock(handle, /*invokeCallback=*/false); }
  void Clear();

 private:
  void EachFrame() override;
  void AfterFrame() override { Collect(); }

  /// Visits the blocks that are there now; their callbacks may begin or clear blocks meanwhile.
  template <class Visit>
  void ForEachBlock(Visit visit);
  void EndBlock(TouchBlockHandle handle, bool invokeCallback);
  void Collect();
  void HideIfIdle();

  Ref<Button> touchBlockButton;
  FIELDS(touchBlockButton)

  /// Begun, and not yet collected after their end.
  std::vector<std::shared_ptr<TouchBlockContent>> activeContents;
  std::deque<std::shared_ptr<TouchBlockContent>> idlePool;
};

}  // namespace ui
