#pragma once

#include <vector>

#include "data/master/rows/table_list.h"
#include "engine/tween/tween.h"
#include "ui/toolkit/ui_control_base.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace ui {
class UIIcon;
}

namespace home {

class SparkBurst;

/// The full-screen show of one fusion: the materials fly into the base, and the new piece tells its stats.
class FusionProduction : public UIControlBase {
 public:
  enum class ProductionState { Start, MoveIn, MixDone, ShowStatus, End };

  using UIControlBase::Init;
  void Init(int inBaseEquipMasterId, int inBaseEquipLevel, std::vector<int> inMaterialEquipMasterIds,
            Action<> closeFunc);
  /// The developer menu's preview: the same show, which changes no save. It ends on the back button, which runs
  /// `closeFunc`.
  void InitDebug(int inBaseEquipMasterId, int inBaseEquipLevel, std::vector<int> inMaterialEquipMasterIds,
                 Action<> closeFunc) {
    Init(inBaseEquipMasterId, inBaseEquipLevel, std::move(inMaterialEquipMasterIds), std::move(closeFunc));
  }
  /// Completes the running step, unless it is the first.
  void TapSkip();
  void Destroy() { ButtonEventClear(); }

 private:
  static constexpr int ItemIconSize = 256, MaterialIconSize = 128;

  void EachFrame() override;
  void SetUp();
  void ChangeState(ProductionState state);
  void NextState();
  /// A step's sequence, whose end starts the next step.
  Sequence BeginStep();
  void StateStartFunction();
  void StateMoveInFunction();
  void StateMixDoneFunction();
  void StateShowStatusFunction();
  void StateEndFunction();

  Ref<UIIcon> CreateCentreIcon(const MasterCollectiveEquip& row, int size) const;
  void RevealStat(const Text& before, Text& after, Node& arrow);
  void ShowSkill(bool shown);

  Ref<Node> lottyItemIconTransform, statusParamFrame, statusParamHpArrow, statusParamPowerArrow,
      statusParamSkillIconRect, getEffectCopper;
  Ref<CanvasGroup> resultFrame, statusRootFrame, whiteFlashCvsGroup;
  Ref<Text> resultNameText, statusParamBeforeHp, statusParamAfterHp, statusParamBeforePower, statusParamAfterPower,
      statusParamSkillDescription;
  Ref<Button> bgButton, backButton;
  Ref<SparkBurst> fireworks;
  FIELDS(lottyItemIconTransform, statusParamFrame, statusParamHpArrow, statusParamPowerArrow, statusParamSkillIconRect,
         getEffectCopper, resultFrame, statusRootFrame, whiteFlashCvsGroup, resultNameText, statusParamBeforeHp,
         statusParamAfterHp, statusParamBeforePower, statusParamAfterPower, statusParamSkillDescription, bgButton,
         backButton, fireworks, statusParamBeforeRare, statusParamAfterRare)
  /// The piece's rarity before and after, as stars with a number.
  OptionalRef<Text> statusParamBeforeRare, statusParamAfterRare;

  /// Seconds since it was made.
  float stateExeTime = 0;
  ProductionState productionState = ProductionState::Start;
  Sequence stateMainSequence;
  int baseEquipLevel = 0;
  std::vector<int> materialEquipMasterIds;
  RowPtr<MasterCollectiveEquip> baseEquipMasterData, nextEquipMasterData;
  Ref<UIIcon> createItemIconObject;
  std::vector<Ref<UIIcon>> materialIconList;
};

}  // namespace home
