/*
 * Shows one mission's condition, rewards and progress, and passes its id on when the reward is
 * claimed. `Init` loads the mission row, which nearly everything else here reads, so it must run
 * first. Progress is read afresh at each check, while `IsCompleted` repeats the last result. The
 * bar is filled separately by `StartAnimation`.
 */
#include "home/rewards/missions/element_mission_detail.h"

#include <algorithm>

#include "data/master/master_loader.h"
#include "engine/render/camera.h"
#include "engine/scene/component_type.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"
#include "frame/widgets/ui_manager.h"
#include "home/rewards/missions/home_mission_panel.h"
#include "ui/toolkit/icons/icon_resource.h"
#include "ui/toolkit/text_util.h"

namespace home {

REGISTER_COMPONENT(ElementMissionDetail)

namespace {

constexpr float FillSeconds = 0.75f;

}  // namespace

void ElementMissionDetail::Init(int setMissionId, Action<int> receiveRewardFunc) {
  receiveButton->BindInnerComponents();
  receiveButton->DisableColor();
  onReceiveRewardFunc = std::move(receiveRewardFunc);
  mission = MasterLoader::RequireMission(setMissionId);
  isStartedAnimation = false;
  detailText->SetText(HomeMissionPanel::GetMissionText(*mission));
  // The width set in the layout stands for a full bar. It is measured before `ShowProgress` first
  // changes it.
  originProgressBarWidth = progressBar->Size().x;
  ShowRewards();
  SetMissionProgress();

  const Ref<Camera> camera = UIManager::Instance()->UICamera();
  clipTopMax = camera->ViewportToWorldPoint(Vector3::Up).y;
  clipBottomMax = camera->ViewportToWorldPoint(Vector3::Zero).y;
  Init();
}

void ElementMissionDetail::ShowRewards() {
  const std::vector<int> ids = ValuesOf(mission->rewardMasterIds);
  // Filling stops at the shorter of the two lists or at the first unset slot. A reward that is not
  // found, or has no icon, leaves its slot blank and the next one keeps its place.
  for (std::size_t i = 0; i < std::min(ids.size(), rewardIconTransform.size()) && rewardIconTransform[i]; ++i) {
    const auto reward = MasterLoader::FindReward(ids[i]);
    if (!reward) continue;
    const auto icon = IconResource::CreateIcon(rewardIconTransform[i], MasterLoader::GetRewardIconId(ids[i]));
    if (!icon) continue;
    icon->Show(/*withText=*/true, /*withButton=*/false);
    icon->SetNumber(reward->rewardNum);
  }
}

void ElementMissionDetail::DestroyResource() {
  for (const auto& parent : rewardIconTransform) {
    if (parent) IconResource::TruncateIcon(parent);
  }
}

bool ElementMissionDetail::CheckMissionProgress() {
  const int progress = HomeMissionPanel::GetMissionProgress(*mission), goal = mission->conditionsNum;
  // Only the text is capped: a progress of 12 towards 10 reads as 10 of 10.
  progressText->SetText(TextUtil::FractionText(std::min(progress, goal), goal));
  isCompleted = progress >= goal;
  return isCompleted;
}

void ElementMissionDetail::SetMissionProgress() {
  receiveButton->SetInteractable(CheckMissionProgress());
  if (isCompleted) RegisterClickFunction(receiveButton, [this] { onReceiveRewardFunc(GetMissionMasterId()); });
}

void ElementMissionDetail::StartAnimation() {
  // `exchange` returns the old flag, so a repeated call leaves a running or finished bar alone.
  if (std::exchange(isStartedAnimation, true)) return;
  ShowProgress(0);
  const auto progress = static_cast<float>(HomeMissionPanel::GetMissionProgress(*mission));
  // The tween runs to the uncapped progress. With 30 towards a goal of 10, the bar is full once
  // the value passes 10.
  Tweens::Float(0, progress, FillSeconds, Bind(&ElementMissionDetail::ShowProgress))
      .SetEase(Ease::OutCubic)
      .SetTarget(*this);
}

void ElementMissionDetail::ShowProgress(float progress) {
  const auto goal = static_cast<float>(mission->conditionsNum);
  // A goal of 0 counts as full and avoids the division. Progress 3 of 10 on a bar 400 wide gives
  // 120.
  const float share = goal > 0 ? std::clamp(progress / goal, 0.0f, 1.0f) : 1;
  progressBar->SetSize({share * originProgressBarWidth, progressBar->Size().y});
}

void ElementMissionDetail::CheckDummyRootActive() {
  // The two spans must overlap, edges included. On a screen from -5 to 5, a row from 4 to 6 is
  // shown and one from 6 to 8 is hidden.
  DummyRootActive(clipBottomMax <= clipTop->Position().y && clipBottom->Position().y <= clipTopMax);
}

}  // namespace home
