/*
 * Runs the last screen of a run, from filling in its numbers to leaving it. Init starts two
 * strands that do not wait for each other: the count-up, which leads through Celebrate to
 * FinishAnimation, and the icon grid, which EachFrame goes on filling through PlaceItemIcons.
 * FinishAnimation sets canClick, and until then a tap on a button only completes the count-up.
 * Going home and posting each have a flag that blocks a second start. Destroy must run before the
 * panel goes, since the scroll listener and the count-up both call back into it.
 */
#include "ui/runscreens/menus/field_result_panel.h"

#include "backend/bridges/sns_contributor.h"
#include "backend/commands/wake_up.h"
#include "data/master/ids/icon_ids.h"
#include "data/master/ids/sound_ids.h"
#include "data/master/ids/text_ids.h"
#include "data/master/master_loader.h"
#include "data/master/rows/equipment.h"
#include "data/rules/run/local_logic_field_item.h"
#include "data/save/run/local_field_party.h"
#include "engine/scene/component_type.h"
#include "engine/scene/rect_transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/text.h"
#include "frame/sound/sound_manager.h"
#include "home/details/detail_equip_status_panel.h"
#include "home/details/detail_skill_item_panel.h"
#include "ui/dialogs/ui_pop_window.h"
#include "ui/runscreens/run_labels.h"
#include "ui/toolkit/transitions/do_tween_module.h"
#include "ui/toolkit/transitions/do_tween_sequence.h"

namespace ui {

REGISTER_COMPONENT(FieldResultPanel)

namespace {

// A score of 99 takes one second and 100 takes two. The floor number is given the same duration,
// so both end together.
float CountUpSeconds(int score) { return score > 99 ? 2 : 1; }

// An item with a positive masterCollectiveEquipId opens as that equipment, and any other as the
// item itself. The window is opened before it is filled.
void OpenItemDetail(int masterItemId) {
  if (const int equipId = MasterLoader::RequireItem(masterItemId)->masterCollectiveEquipId; equipId > 0) {
    const auto detail = UIPopWindow::DetailEquipStatusInstance();
    detail->OpenWindow();
    detail->SetStatusByMasterId(equipId);
  } else {
    const auto detail = UIPopWindow::DetailSkillItemInstance();
    detail->OpenWindow();
    detail->SetItemDetail(masterItemId);
  }
}

}  // namespace

void FieldResultPanel::Init(int droppedGold, int /*currentMasterHeroId*/,
                            const std::vector<std::shared_ptr<LocalLogicFieldItem>>& itemList, int currentScore,
                            int currentFloor, int bestScore, int bestFloor, int exp, Action<> goHomeFunc) {
  goHomeCallback = std::move(goHomeFunc);
  for (const auto& item : itemList) AddItem(item->MasterItemId(), item->Count());

  RegisterClickFunction(goHomeButton, [this] { OnGoHomeClicked(); });
  RegisterClickFunction(postingButton, [this] { OnShareClicked(); });
  RegisterClickFunction(animationSkipPanel, [this] { Skip(); });
  // The returned handle is kept because Destroy needs it to remove this listener. Scrolling culls
  // nothing until CullAfterLayout has set the flag.
  scrollListener = scrollViewRect->onValueChanged.Add(Bind([this](Vector2) {
    if (enableCheckIconActive) items.Cull();
  }));
  canClick = false;

  lvNumText->SetText(PartyLevelLabel(exp));
  expGauge->SetValue(LocalFieldParty::CalculateExpRatioWithoutLevel(exp));
  // The comparisons are strict, so a score of 500 against a best of 500 is no record. They are
  // handed on as a callback, so that nothing is celebrated before the numbers have stopped.
  CountUp(currentScore, currentFloor,
          Bind([=, this] { Celebrate(bestScore < currentScore, bestFloor < currentFloor); }));

  // Gold is placed ahead of the waiting items, and a run without gold gets no icon for it.
  if (droppedGold > 0) items.Place(gettingItemAdditionalPoint->GetNode(), IconId::Money, droppedGold);
  PlaceItemIcons();
  backend::WakeUpForwardedTitle();
  UIControlBase::Init();
}

void FieldResultPanel::Destroy() {
  scrollViewRect->onValueChanged.Remove(scrollListener);
  items.ReleaseIcons();
  countUp.Kill();
  // Or the next frame would place the icons again.
  SetEnabled(false);
}

// An id without a master row is left out of the list.
void FieldResultPanel::AddItem(int masterItemId, int count) {
  if (const auto item = MasterLoader::FindItem(masterItemId)) items.Add(masterItemId, item->masterIconId, count);
}

void FieldResultPanel::PlaceItemIcons() {
  Node& grid = gettingItemAdditionalPoint->GetNode();
  if (!items.PlaceWaiting(grid, /*isContentShown=*/!isCheckIconStarted, &OpenItemDetail, IconsPerFrame)) return;
  items.ClipTo(*scrollViewRect->Viewport());
  // This is reached on later frames too, but the exchange lets the coroutine start only once. It
  // also turns isContentShown false for the batches that follow.
  if (std::exchange(isCheckIconStarted, true)) StartRoutine(CullAfterLayout());
}

// Icons placed in this frame have no final position until layout has run, so the first cull waits
// for the end of the frame.
Routine FieldResultPanel::CullAfterLayout() {
  co_await EndOfFrame();
  enableCheckIconActive = true;
  items.Cull();
}

// Both numbers run side by side, then the sound plays, then onCounted. Skip completes this same
// sequence, so a skipped count-up goes on to the celebration as well.
void FieldResultPanel::CountUp(int score, int floor, Action<> onCounted) {
  const float seconds = CountUpSeconds(score);
  countUp = Sequence::Create()
                .Append(DOTweenModule::DOTextNum(*scoreText, 0, score, seconds).SetEase(Ease::Linear))
                .Join(DOTweenModule::DOTextNum(*floorNumText, 0, floor, seconds).SetEase(Ease::Linear))
                .AppendCallback([] { SoundManager::Instance()->Play(SoundId::RewardSE); });
  countUp.OnComplete(std::move(onCounted));
}

void FieldResultPanel::Celebrate(bool isScoreRecord, bool isFloorRecord) {
  const auto play = [this](DOTweenSequence& celebration) {
    // With two records this runs once for each animation. The first to end unlocks the buttons,
    // and the second call of FinishAnimation changes nothing.
    celebration.RegisterCompletedCallback(Bind([this] {
      FinishAnimation();
      SoundManager::Instance()->Play(SoundId::EpicSE);
    }));
    celebration.DOPlay();
  };
  if (isScoreRecord) play(*newRecordScoreAnimation);
  if (isFloorRecord) play(*newRecordFloorAnimation);
  // Without a record no animation will end, so the panel has to be unlocked here.
  if (!isScoreRecord && !isFloorRecord) FinishAnimation();
}

void FieldResultPanel::FinishAnimation() {
  animationSkipPanel->GetNode().SetActive(false);
  canClick = true;
}

void FieldResultPanel::Skip() {
  if (IsInitialized()) countUp.Complete();
}

void FieldResultPanel::OnGoHomeClicked() {
  // Tested before canClick, which is cleared on leaving: otherwise a second tap would count as a
  // skip.
  if (isGoingHome) return;
  if (!canClick) return Skip();
  canClick = false;
  isGoingHome = true;
  Tweens::Fade(*GetComponent<CanvasGroup>(), 0, FadeOutSeconds).SetEase(Ease::OutQuart).OnComplete(goHomeCallback);
}

void FieldResultPanel::OnShareClicked() {
  if (isGoingHome || isPostingSns) return;
  if (!canClick) return Skip();
  isPostingSns = true;
  backend::SnsContributor::Instance()->CaptureCurrentScreen(Bind([this](bool isCaptured, const std::string& path) {
    // Cleared before the result is looked at, so that the player can try again after a failed
    // capture.
    isPostingSns = false;
    if (!isCaptured) return;
    backend::SnsContributor::Instance()->Post(MasterLoader::GetLocalizedText(TextId::PostingSnsScore),
                                              MasterLoader::GetLocalizedText(TextId::PostingSnsUrl), path);
  }));
}

}  // namespace ui
