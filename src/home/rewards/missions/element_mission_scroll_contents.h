#pragma once

#include <vector>

#include "ui/toolkit/ui_control_base.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace home {

class ElementMissionDetail;

/// One category of the missions screen: a heading that folds and unfolds its rows.
class ElementMissionScrollContents final : public UIControlBase {
 public:
  using UIControlBase::Init;
  void Init(int inMissionCategoryId, Action<int> receiveRewardFunc);
  /// Folds it, and lets the bars fill anew.
  void Reset();
  void Destroy();

  /// The missions whose rewards have not been claimed, in table order.
  std::vector<int> GetActiveMissionIdList() const;
  void RemoveMissionList(int missionMasterId);
  bool IsMissionEmpty() const { return missionElementList.empty(); }

  void PrecheckMissionProgress();
  int GetCompletedCount() const;
  bool ExistsCompleted() const { return GetCompletedCount() > 0; }

  void SwitchDisplayMissionList(bool dispUp);
  void ForceOpen();

  void CheckDummyRootActive();
  void DummyRootActive(bool flag);
  CanvasGroup& ContensCanvasGroup() const;

 private:
  void CreateMissionElements();
  /// Puts the missions that can be claimed first, and starts the bars.
  void SetMissionList();
  Ref<ElementMissionDetail> FindRow(int missionId) const;
  Ref<ElementMissionDetail> AddRow(int missionId);

  Ref<Text> titleText;
  Ref<Toggle> pulldownButton;
  Ref<Node> detailListTree;
  Ref<CanvasGroup> cvsGroup;
  FIELDS(titleText, pulldownButton, detailListTree, cvsGroup)

  std::vector<Ref<ElementMissionDetail>> missionElementList;
  bool isDisplayMissionDetails = false;
  int missionCategoryId = 0;
  Action<int> onReceiveRewardFunc;
};

}  // namespace home
