/*
 * Runs the missions screen: it makes one widget per category, works out the text and progress of
 * each mission, and plays the entrance. `InSceneAnimation` starts a waiting stage, whose end
 * starts the slides, whose end lifts the touch mask and begins culling rows outside the screen.
 * `animationSequence` holds the current stage, so that a tap can finish it and `Reset` can kill
 * it. If no category has a mission left, a notice slides in instead.
 */
#include "home/rewards/missions/home_mission_panel.h"

#include <algorithm>

#include "backend/commands/state/communication_local_storage.h"
#include "data/master/ids/mission_ids.h"
#include "data/master/master_loader.h"
#include "data/master/rows/characters.h"
#include "data/master/rows/equipment.h"
#include "data/master/rows/offers.h"
#include "data/save/models.h"
#include "engine/scene/component_type.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/layout_group.h"
#include "frame/widgets/ui_manager.h"
#include "home/rewards/missions/element_mission_scroll_contents.h"
#include "ui/toolkit/transitions/do_tween_module.h"

namespace home {

REGISTER_COMPONENT(HomeMissionPanel)

namespace {

constexpr int TapsToSkip = 1;

// The condition's text takes two values, the rank first and the name second, so both kinds of
// obtaining mission share this.
std::string ObtainText(const MasterMission& mission, int rarity, int nameTextId) {
  const std::string rank = MasterLoader::GetLocalizedText(TextId::RarityFormat, {std::to_string(rarity)});
  return MasterLoader::GetLocalizedText(mission.conditionsTextId, {rank, MasterLoader::GetLocalizedText(nameTextId)});
}

int BestPartyLevel(const LocalAchievement& records) {
  // Without any hero on record the best level is 0.
  int best = 0;
  for (const auto& hero : records.AchievementHeroes()) best = std::max(best, hero->MaxPartyLevel());
  return best;
}

}  // namespace

std::string HomeMissionPanel::GetMissionText(const MasterMission& mission) {
  using enum MasterMissionConditionsType;
  switch (mission.conditionsType) {
    case EquipGet: {
      const auto piece = MasterLoader::FindCollectiveEquip(mission.conditionsTargetId);
      // An equipment's rank comes from its own row, while a hero's is the one that the mission
      // asks for. If the target is not found, the text stays empty.
      return piece ? ObtainText(mission, piece->rarity, piece->equipNameTextId) : "";
    }
    case CharaGet: {
      const auto hero = MasterLoader::FindHero(mission.conditionsTargetId);
      return hero ? ObtainText(mission, mission.conditionsTargetRank, hero->heroNameTextId) : "";
    }
    case Floor:
    case Score:
    case PartyLevel:
    case PowerUpCount:
    case FusionCount:
    case LoginDay:
      return MasterLoader::GetLocalizedText(mission.conditionsTextId, {std::to_string(mission.conditionsNum)});
  }
  return {};
}

int HomeMissionPanel::GetMissionProgress(const MasterMission& mission) {
  using enum MasterMissionConditionsType;
  const auto records = LocalModelLoader::Instance().Achievement();
  switch (mission.conditionsType) {
    case Floor: return records->BestFloorSoFar();
    case Score: return records->GetMaxScoreInAllHero();
    case PartyLevel: return BestPartyLevel(*records);
    case PowerUpCount: return records->EquipmentPowerUpCount();
    case FusionCount: return records->EquipmentFusionCount();
    // Obtaining is a yes or no, given as 1 or 0 so that it can be compared with a goal like the
    // counted kinds.
    case EquipGet: return records->GetCountEquipmentHistory(mission.conditionsTargetId) > 0 ? 1 : 0;
    case CharaGet: {
      const auto hero = LocalModelLoader::Instance().HeroBox()->Find(mission.conditionsTargetId);
      // The hero must be owned and have at least the wanted rank: with a target of 3, rank 4 gives
      // 1 and rank 2 gives 0.
      return hero && hero->Rarity() >= mission.conditionsTargetRank ? 1 : 0;
    }
    case LoginDay: return CommunicationLocalStorage::Instance().TotalLoginCount();
  }
  // A condition type not listed above counts as no progress.
  return 0;
}

void HomeMissionPanel::Init(Action<> backClickFunc, Action<int> receiveRewardFunc) {
  for (const int id : MasterLoader::GetMissionCategoryIdList()) {
    const auto category = UIManager::Instance()->CreateUIWidget<ElementMissionScrollContents>();
    // The action is copied, not moved, because every category needs its own.
    category->Init(id, receiveRewardFunc);
    category->GetNode().SetParent(scrollContents, Keep::Local);
    scrollContentsList.push_back(category);
  }
  RegisterClickFunction(backButton, std::move(backClickFunc));
  missionEmptyCaution->SetActive(false);
  Init();
}

void HomeMissionPanel::Reset() {
  // The old entrance is stopped before the categories are folded, so that its next stage cannot
  // start on them.
  std::exchange(animationSequence, {}).Kill();
  scrollViewRect->SetVerticalPosition(1);
  for (const auto& category : scrollContentsList) category->Reset();
  missionEmptyCaution->SetActive(false);
}

void HomeMissionPanel::Destroy() {
  for (const auto& category : std::exchange(scrollContentsList, {})) {
    // The category destroys its rows and their icons first, while its widget still exists.
    category->Destroy();
    UIManager::Instance()->DestroyUIWidget(category);
  }
  ButtonEventClear();
}

void HomeMissionPanel::RemoveMissionList(int missionMasterId) {
  for (const auto& category : scrollContentsList) {
    category->RemoveMissionList(missionMasterId);
    if (category->IsMissionEmpty()) category->GetNode().SetActive(false);
  }
  // The notice appears only when the last category has run out; until then just the emptied ones
  // are hidden.
  if (IsMissionEmptyAll()) missionEmptyCaution->SetActive(true);
}

int HomeMissionPanel::GetCompletedCountByScrollList() const {
  // The sum rests on each row's last check, not on fresh progress.
  int count = 0;
  for (const auto& category : scrollContentsList) count += category->GetCompletedCount();
  return count;
}

bool HomeMissionPanel::IsMissionEmptyAll() const {
  // A panel without categories counts as empty too.
  return std::ranges::all_of(scrollContentsList, [](const auto& category) { return category->IsMissionEmpty(); });
}

void HomeMissionPanel::SetBackButtonInteractable(bool flag) { backButton->SetInteractable(flag); }

void HomeMissionPanel::InSceneAnimation() {
  // The mask covers the whole entrance, and a single tap on it jumps to the end through
  // `ForceCompleteAnimation`.
  maskHandle =
      TouchBlockManager::Instance()->BeginMaskTapCount(TapsToSkip, Bind(&HomeMissionPanel::ForceCompleteAnimation));
  // The rows are checked before the first stage, because `StandbyAnimation` opens categories by
  // the results.
  for (const auto& category : scrollContentsList) category->PrecheckMissionProgress();
  IsMissionEmptyAll() ? StandbyAnimationOnCompleteAll() : StandbyAnimation();
}

// The member is cleared before `Complete`, whose callback may store the next stage in it; clearing
// it afterwards would lose that stage. The first pass ends the wait and starts the slides, the
// second ends the slides, and `EndAnimation` leaves nothing active, so the loop stops.
void HomeMissionPanel::ForceCompleteAnimation() {
  // The end of one stage starts the next.
  while (animationSequence.IsActive()) std::exchange(animationSequence, {}).Complete(Callbacks::All);
}

void HomeMissionPanel::StandbyAnimation() {
  for (const auto& category : scrollContentsList) {
    // Rows culled on an earlier visit are shown again, since culling resumes only after the
    // slides.
    category->DummyRootActive(true);
    category->GetNode().SetActive(!category->IsMissionEmpty());
    category->ContensCanvasGroup().SetAlpha(0);
    // Categories with something to claim open by themselves; the others are left as they are.
    if (category->ExistsCompleted()) category->ForceOpen();
  }
  BeginSequence(Bind(&HomeMissionPanel::BuildAnimationSequence)).AppendInterval(AnimationWaitInterval);
}

void HomeMissionPanel::StandbyAnimationOnCompleteAll() {
  for (const auto& category : scrollContentsList) category->GetNode().SetActive(false);
  // The group is made transparent before the notice is activated, so that it does not show before
  // its slide.
  missionEmptyCautionGroup->SetAlpha(0);
  missionEmptyCaution->SetActive(true);
  BeginSequence(Bind(&HomeMissionPanel::BuildAnimationSequenceOnCompleteAll)).AppendInterval(AnimationWaitInterval);
}

void HomeMissionPanel::BuildAnimationSequence() {
  // A category slides to where it stands now.
  RebuildLayout(*scrollContents);
  const Sequence slides = BeginSequence(Bind([this] {
    EndAnimation();
    CullRows();
    // The panel outlives a single entrance, so the flag keeps the listener to one; adding it each
    // time would cull several times per scroll.
    if (!std::exchange(cullsOnScroll, true)) scrollViewRect->onValueChanged.Add(Bind([this](Vector2) { CullRows(); }));
  }));
  float delay = 0;
  for (const auto& category : scrollContentsList) {
    if (category->GetNode().IsActiveSelf()) slides.Join(SlideIn(category->ContensCanvasGroup(), delay));
    // The delay grows for hidden categories as well. With a step of 0.1 and the second of three
    // hidden, the third still starts at 0.2.
    delay += animationElementDelay;
  }
}

void HomeMissionPanel::BuildAnimationSequenceOnCompleteAll() {
  BeginSequence(Bind(&HomeMissionPanel::EndAnimation)).Join(SlideIn(*missionEmptyCautionGroup, animationElementDelay));
}

Sequence HomeMissionPanel::BeginSequence(Action<> onEnd) {
  animationSequence = Sequence::Create();
  animationSequence.SetTarget(*this).OnComplete(std::move(onEnd));
  // The returned handle and the member stand for the same sequence, so what a caller appends or
  // joins is also what a tap completes.
  return animationSequence;
}

Sequence HomeMissionPanel::SlideIn(CanvasGroup& group, float delay) const {
  return DOTweenModule::FadeSlideIn(TweenDirection::RIGHT, group.GetRect(), group, nullptr, animationDuration, delay,
                                    AnimationSlideLength);
}

void HomeMissionPanel::EndAnimation() {
  // The mask goes only here, at the end of the last stage, so the screen takes no normal touches
  // during the wait between stages.
  TouchBlockManager::Instance()->ResetMask(maskHandle);
  animationSequence = {};
}

void HomeMissionPanel::CullRows() {
  // Folded categories are tested as well; unfolding one later shows all its rows again before they
  // are ordered.
  for (const auto& category : scrollContentsList) category->CheckDummyRootActive();
}

}  // namespace home
