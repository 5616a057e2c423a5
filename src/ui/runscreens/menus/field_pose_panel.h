#pragma once

#include <vector>

#include "ui/runscreens/menus/counted_icon_grid.h"
#include "ui/runscreens/menus/go_home_dialog.h"
#include "ui/toolkit/ui_control_base.h"

namespace engine {
class ScrollView;
class Slider;
class Text;
}  // namespace engine

namespace ui {

class DOTweenSequence;

/// The pause menu: the run's floor, score, level and skills, and the ways back to the run and home.
/// It holds icons only while it is open.
class FieldPosePanel final : public UIControlBase {
 public:
  using UIControlBase::Init;
  void Init(const std::vector<int>& equipmentMasterSkillIds, Action<> initializedCallback = nullptr);
  void Destroy();

  /// Runs once, after the player has confirmed.
  void RegisterClickGoHomeButtonCallback(Action<> callback) { goHomeCallback = std::move(callback); }
  void RegisterClickGoBackButtonCallback(Action<> callback) { goBackCallback = std::move(callback); }
  /// Runs when the closing animation has ended.
  void RegisterCloseCallback(Action<> callback) { hiddenCallback = std::move(callback); }

  void EquipSkill(int masterSkillId);
  void SetLevelAndExp(int currentExp);
  void SetScore(int score, bool isBest);
  void SetFloor(int floor, bool isBest);

  void Open();
  void Close();
  /// Closes at once, without the callback.
  void Reset();

 private:
  /// Just above the menu, in the front container.
  static constexpr int DialogSiblingIndex = 2;

  void EachFrame() override;
  void PauseAnimations();
  void OnOpenCompleted();
  void OnCloseCompleted();
  Routine CullAfterLayout();
  void OnBackClicked();
  void OnGoHomeClicked();

  Ref<Button> backButton, goHomeButton;
  Ref<RectTransform> equipSkillList;
  Ref<Slider> expGauge;
  Ref<Text> lvNumText, floorNumText, floorNumTextBest, scoreText, scoreTextBest;
  Ref<DOTweenSequence> showAnimation, hideAnimation, showIMM, hideIMM;
  Ref<ScrollView> scrollViewRect;
  FIELDS(backButton, goHomeButton, equipSkillList, expGauge, lvNumText, floorNumText, floorNumTextBest, scoreText,
         scoreTextBest, showAnimation, hideAnimation, showIMM, hideIMM, scrollViewRect)

  Action<> goBackCallback, goHomeCallback, hiddenCallback;
  GoHomeDialog goHomeDialog;
  CountedIconGrid skills{*this};
  int scrollListener = 0;
  bool isOpend = false;
  bool isOpenCompleted = false;
};

}  // namespace ui
