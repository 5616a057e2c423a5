/*
 * Runs a pause menu whose state lies in two flags: isOpend holds from Open until Close or Reset,
 * and isOpenCompleted only from the end of the opening animation. While the first holds, EachFrame
 * gives waiting skills their icons; once the second is set, scrolling culls them to the viewport.
 * Close keeps the icons until its animation has ended, whereas Reset releases them at once.
 */
#include "ui/runscreens/menus/field_pose_panel.h"

#include "data/master/master_loader.h"
#include "data/master/rows/skills.h"
#include "data/save/run/local_field_party.h"
#include "engine/scene/component_type.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/text.h"
#include "frame/behaviours/number_text.h"
#include "home/details/detail_skill_item_panel.h"
#include "ui/dialogs/ui_pop_window.h"
#include "ui/runscreens/run_labels.h"
#include "ui/toolkit/transitions/do_tween_sequence.h"

namespace ui {

REGISTER_COMPONENT(FieldPosePanel)

namespace {

// Both texts receive the number, and just one of them is enabled, so the record style can be
// switched without moving any value.
void ShowNumber(Text& plain, Text& record, int number, bool isBest) {
  TMPNonAllocUtil::SetCharNonAlloc(plain, number);
  TMPNonAllocUtil::SetCharNonAlloc(record, number);
  plain.SetEnabled(!isBest);
  record.SetEnabled(isBest);
}

void OpenSkillDetail(int masterSkillId) {
  const auto detail = UIPopWindow::DetailSkillItemInstance();
  detail->OpenWindow();
  detail->SetSkillDetail(masterSkillId);
}

}  // namespace

void FieldPosePanel::Init(const std::vector<int>& equipmentMasterSkillIds, Action<> initializedCallback) {
  for (const int id : equipmentMasterSkillIds) EquipSkill(id);
  SetScore(0, /*isBest=*/false);
  SetFloor(0, /*isBest=*/false);
  goHomeDialog.Create(UIManager::Instance()->FrontContainer(), DialogSiblingIndex);
  RegisterClickFunction(backButton, [this] { OnBackClicked(); });
  RegisterClickFunction(goHomeButton, [this] { OnGoHomeClicked(); });
  showAnimation->RegisterCompletedCallback(Bind(&FieldPosePanel::OnOpenCompleted));
  hideAnimation->RegisterCompletedCallback(Bind(&FieldPosePanel::OnCloseCompleted));
  UIControlBase::Init(std::move(initializedCallback));
  GetNode().SetActive(false);
  scrollListener = scrollViewRect->onValueChanged.Add(Bind([this](Vector2) {
    // Scrolling is ignored until the opening has completed; OnOpenCompleted then sees to the first
    // cull.
    if (isOpenCompleted) skills.Cull();
  }));
  isOpend = false;
}

void FieldPosePanel::Destroy() {
  scrollViewRect->onValueChanged.Remove(scrollListener);
  Reset();
  goHomeDialog.Destroy();
}

void FieldPosePanel::EquipSkill(int masterSkillId) {
  // An id without master data is ignored. Equipping the same skill twice gives one icon with a
  // count of 2.
  if (const auto skill = MasterLoader::FindSkill(masterSkillId)) skills.Add(masterSkillId, skill->masterIconId, 1);
}

void FieldPosePanel::SetLevelAndExp(int currentExp) {
  lvNumText->SetText(PartyLevelLabel(currentExp));
  expGauge->SetValue(LocalFieldParty::CalculateExpRatioWithoutLevel(currentExp));
}

void FieldPosePanel::SetScore(int score, bool isBest) { ShowNumber(*scoreText, *scoreTextBest, score, isBest); }
void FieldPosePanel::SetFloor(int floor, bool isBest) { ShowNumber(*floorNumText, *floorNumTextBest, floor, isBest); }

void FieldPosePanel::Open() {
  GetNode().SetActive(true);
  PauseAnimations();
  showAnimation->DOPlay();
  isOpend = true;
}

void FieldPosePanel::Close() {
  PauseAnimations();
  hideAnimation->DOPlay();
  // Clearing isOpend as the closing starts keeps EachFrame from placing new icons during the
  // animation.
  isOpend = isOpenCompleted = false;
}

void FieldPosePanel::Reset() {
  PauseAnimations();
  GetNode().SetActive(false);
  skills.ReleaseIcons();
  isOpend = isOpenCompleted = false;
}

void FieldPosePanel::EachFrame() {
  // Asking every frame means that a skill equipped while the menu is open gets its icon without a
  // reopening. Icons start with their content hidden, and Cull decides which are shown.
  if (isOpend) skills.PlaceWaiting(equipSkillList->GetNode(), /*isContentShown=*/false, &OpenSkillDetail);
}

void FieldPosePanel::PauseAnimations() {
  // Close may come in the middle of the opening, so all four are paused before one is played, and
  // no two pull at the panel together.
  for (const auto& animation : {showAnimation, hideAnimation, showIMM, hideIMM}) animation->DOPause();
}

void FieldPosePanel::OnOpenCompleted() {
  isOpenCompleted = true;
  skills.ClipTo(*scrollViewRect->Viewport());
  StartRoutine(CullAfterLayout());
}

void FieldPosePanel::OnCloseCompleted() {
  skills.ReleaseIcons();
  hiddenCallback();
  GetNode().SetActive(false);
}

Routine FieldPosePanel::CullAfterLayout() {
  // Waiting for the end of the frame lets the layout settle, so that Cull judges the icons by
  // their final places.
  co_await EndOfFrame();
  skills.Cull();
}

void FieldPosePanel::OnBackClicked() {
  goBackCallback();
  Close();
}

void FieldPosePanel::OnGoHomeClicked() {
  // Close clears isOpend at once, so a press during the closing animation opens no dialog.
  if (isOpend) goHomeDialog.Ask(Bind([this] { goHomeCallback.Take()(); }));
}

}  // namespace ui
