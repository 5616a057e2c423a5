#pragma once

#include <vector>

#include "data/master/rows/offers.h"
#include "ui/toolkit/ui_control_base.h"

namespace engine {
class Text;
}

namespace home {

/// One mission's row: its condition, progress and rewards, and the button that claims them.
class ElementMissionDetail final : public UIControlBase {
 public:
  using UIControlBase::Init;
  void Init(int setMissionId, Action<int> receiveRewardFunc);
  void Reset() { isStartedAnimation = false; }
  void Destroy() { DestroyResource(); }
  void DestroyResource();

  int GetMissionMasterId() const { return mission->GetMasterId(); }
  /// As last checked.
  bool IsCompleted() const { return isCompleted; }
  bool CheckMissionProgress();
  /// Also enables or disables the button.
  void SetMissionProgress();
  /// Fills the bar, once until the next `Reset`.
  void StartAnimation();

  /// Shows the content only while the row reaches into the screen.
  void CheckDummyRootActive();
  void DummyRootActive(bool flag) { dummyRoot->SetActive(flag); }

 private:
  void ShowRewards();
  void ShowProgress(float progress);

  Ref<Text> detailText, progressText;
  Ref<RectTransform> progressBar;
  std::vector<Ref<Node>> rewardIconTransform;
  Ref<ButtonExtention> receiveButton;
  Ref<Node> dummyRoot, clipTop, clipBottom;
  FIELDS(detailText, progressText, progressBar, rewardIconTransform, receiveButton, dummyRoot, clipTop, clipBottom)

  RowPtr<MasterMission> mission;
  Action<int> onReceiveRewardFunc;
  float originProgressBarWidth = 0;
  bool isStartedAnimation = false;
  bool isCompleted = false;
  /// World heights.
  float clipTopMax = 1, clipBottomMax = 0;
};

}  // namespace home
