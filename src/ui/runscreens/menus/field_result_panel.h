#pragma once

#include <memory>
#include <vector>

#include "engine/tween/tween.h"
#include "ui/runscreens/menus/counted_icon_grid.h"
#include "ui/toolkit/ui_control_base.h"

namespace engine {
class ScrollView;
class Slider;
class Text;
}  // namespace engine

namespace data {
class LocalLogicFieldItem;
}

namespace ui {

class DOTweenSequence;

/// The last screen of a run: it counts up score and floor, celebrates records and lists the gains. It saves nothing.
class FieldResultPanel final : public UIControlBase {
 public:
  using UIControlBase::Init;
  /// The two records are those from before this run.
  void Init(int droppedGold, int currentMasterHeroId, const std::vector<std::shared_ptr<LocalLogicFieldItem>>& itemList,
            int currentScore, int currentFloor, int bestScore, int bestFloor, int exp, Action<> goHomeFunc);
  void Destroy();

 private:
  static constexpr int IconsPerFrame = 9;
  static constexpr float FadeOutSeconds = 0.5f;

  void EachFrame() override { PlaceItemIcons(); }

  void AddItem(int masterItemId, int count);
  void PlaceItemIcons();
  Routine CullAfterLayout();

  void CountUp(int score, int floor, Action<> onCounted);
  void Celebrate(bool isScoreRecord, bool isFloorRecord);
  void FinishAnimation();
  void Skip();
  void OnGoHomeClicked();
  void OnShareClicked();

  /// Covers the panel until the count-up has finished.
  Ref<Button> animationSkipPanel;
  Ref<Button> goHomeButton;
  OptionalRef<Button> postingButton;
  Ref<RectTransform> gettingItemAdditionalPoint;
  Ref<Slider> expGauge;
  Ref<Text> lvNumText, floorNumText, scoreText;
  Ref<ScrollView> scrollViewRect;
  Ref<DOTweenSequence> newRecordScoreAnimation, newRecordFloorAnimation;
  FIELDS(animationSkipPanel, goHomeButton, postingButton, gettingItemAdditionalPoint, expGauge, lvNumText, floorNumText,
         scoreText, scrollViewRect, newRecordScoreAnimation, newRecordFloorAnimation)

  Action<> goHomeCallback;
  CountedIconGrid items{*this};
  Sequence countUp;
  int scrollListener = 0;
  bool canClick = false;
  bool isGoingHome = false;
  bool isPostingSns = false;
  /// The first batch of icons always fits, so culling begins with the second.
  bool isCheckIconStarted = false;
  bool enableCheckIconActive = false;
};

}  // namespace ui
