#pragma once

#include <vector>

#include "data/master/rows/table_list.h"
#include "engine/tween/tween.h"
#include "frame/waiting/touch_block_manager.h"
#include "ui/toolkit/ui_control_base.h"

namespace engine {
class CanvasGroup;
class ScrollView;
}  // namespace engine

namespace home {

class ElementMissionScrollContents;

/// Lists the missions whose rewards have not been claimed, in categories that fold.
class HomeMissionPanel final : public UIControlBase {
 public:
  static std::string GetMissionText(const MasterMission& mission);
  /// May be beyond the mission's goal.
  static int GetMissionProgress(const MasterMission& mission);

  using UIControlBase::Init;
  void Init(Action<> backClickFunc, Action<int> receiveRewardFunc);
  void Reset();
  void Destroy();

  /// Slides the categories in. Touches are blocked meanwhile, and one tap skips to the end.
  void InSceneAnimation();
  void ForceCompleteAnimation();

  void RemoveMissionList(int missionMasterId);
  int GetCompletedCountByScrollList() const;
  bool IsMissionEmptyAll() const;
  void SetBackButtonInteractable(bool flag);

 private:
  static constexpr float AnimationWaitInterval = 0.5f;
  static constexpr float AnimationSlideLength = 500;

  void StandbyAnimation();
  void StandbyAnimationOnCompleteAll();
  void BuildAnimationSequence();
  void BuildAnimationSequenceOnCompleteAll();
  /// Starts the next stage of the opening animation, empty.
  Sequence BeginSequence(Action<> onEnd);
  Sequence SlideIn(CanvasGroup& group, float delay) const;
  void EndAnimation();
  void CullRows();

  Ref<ScrollView> scrollViewRect;
  Ref<Node> scrollContents;
  Ref<Button> backButton;
  Ref<Node> missionEmptyCaution;
  Ref<CanvasGroup> missionEmptyCautionGroup;
  float animationDuration = 0.45f;
  float animationElementDelay = 0.1f;
  FIELDS(scrollViewRect, scrollContents, backButton, missionEmptyCaution, missionEmptyCautionGroup, animationDuration,
         animationElementDelay)

  std::vector<Ref<ElementMissionScrollContents>> scrollContentsList;
  Sequence animationSequence;
  TouchBlockHandle maskHandle;
  bool cullsOnScroll = false;
};

}  // namespace home
