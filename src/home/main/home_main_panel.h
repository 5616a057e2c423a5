#pragma once

#include "home/main/sliding_parts.h"
#include "home/stage/character_slot.h"
#include "ui/toolkit/ui_control_base.h"

namespace frame {
class DragArea;
}

namespace home {

/// The main screen: five buttons over the stage, and the party, which answers taps and swipes.
class HomeMainPanel : public UIControlBase {
 public:
  using UIControlBase::Init;
  void Init(Action<> onStartButtonClickedFunc, Action<> onReachButtonClickedFunc, Action<> onListClickedFunc,
            Action<> onNoticeClickedFunc, Action<> onConfigClickedFunc);
  /// Stands the present party on the stage, and slides the buttons in.
  void Reset();
  void HideHomeMainPanel();
  void OutSceneAnimation(Action<> callback) { buttons.SlideOut(std::move(callback)); }
  /// The party's send-off into a run.
  void CharacterStageGoAction();
  void Destroy();

  bool IsCreating() const { return hero.slot.IsCreating() || ally.slot.IsCreating(); }

  void ShowClearMissionIcon() { reachInfoIcon->SetActive(true); }
  void HideClearMissionIcon() { reachInfoIcon->SetActive(false); }
  void ShowNewNoticeIcon() { noticeInfoIcon->SetActive(true); }
  void HideNewNoticeIcon() { noticeInfoIcon->SetActive(false); }

 private:
  /// Horizontal distances in screen pixels.
  static constexpr float SwipePlayDragLength = 50;
  static constexpr float TapDragLength = 5;

  /// The hero or the ally on the stage.
  struct Member {
    CharacterSlot slot;
    /// Euler angles.
    Vector3 restRotation;
    bool isTapAnimation = false;
  };

  /// A button slides with its parent.
  void AddButton(Ref<Button> button, TweenDirection side, Action<> action);
  void CreateHomeCharacter();
  void CreateHomeAlly();
  std::array<Member*, 2> Members() { return {&hero, &ally}; }

  void BindSwipeArea(DragArea& area, Member& member);
  void OnPress(Vector2 position);
  void OnDrag(Member& member, Vector2 position);
  void OnRelease(Member& member, Vector2 position);

  Ref<Button> startButton, reachButton, listButton, noticeButton, configButton;
  Ref<Node> reachInfoIcon, noticeInfoIcon;
  Ref<DragArea> mainCharaSingleSwipeArea, mainCharaCombiSwipeArea, allyCharaCombiSwipeArea;
  Vector3 mainCharaLocalRotation{15, 180, 0};
  Vector3 allyCharaLocalRotation{15, 185, 0};
  FIELDS(startButton, reachButton, listButton, noticeButton, configButton, reachInfoIcon, noticeInfoIcon,
         mainCharaSingleSwipeArea, mainCharaCombiSwipeArea, allyCharaCombiSwipeArea, mainCharaLocalRotation,
         allyCharaLocalRotation)

  Member hero, ally;
  SlidingParts buttons;
  Vector2 dragStartPoint;
  /// Whether this press has had its swipe.
  bool isPlaySwipeAction = false;
  Sequence swipeSequence;
};

}  // namespace home
