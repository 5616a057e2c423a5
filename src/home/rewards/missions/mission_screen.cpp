/*
 * Turns a tap on a mission into a back-end request, a local grant and a dialog. The panel hands
 * the mission id to ReceiveReward, which words the message, locks the back button and sends the
 * command. The reply callback unlocks the button and grants the rewards. The routine then resumes
 * to show the message and take the row off the panel. A failed reply ends it with the row still
 * listed.
 */
#include "home/rewards/missions/mission_screen.h"

#include "backend/commands/function_commands.h"
#include "backend/commands/queue/communication_manager.h"
#include "backend/commands/state/communication_local_storage.h"
#include "data/master/master_loader.h"
#include "data/master/rows/offers.h"
#include "data/save/models.h"
#include "home/home_manager.h"
#include "home/rewards/reward_grants.h"
#include "ui/dialogs/common/pop_common_window.h"
#include "ui/dialogs/ui_pop_window.h"

namespace home {
namespace {

/// Whether the back end has paid for the mission before, and the device has nothing to add.
bool IsAlreadyRewarded(const MasterMission& mission) {
  // An id without a row does not count as a device reward, so it cannot keep a mission from being
  // worded as already received.
  const auto isDeviceReward = [](Id<MasterReward> id) {
    const auto reward = MasterLoader::FindReward(id);
    return reward && !reward->IsServerReward();
  };
  return std::ranges::none_of(mission.rewardMasterIds, isDeviceReward) &&
         std::ranges::count(CommunicationLocalStorage::Instance().ClearMissionId(), mission.GetMasterId()) > 0;
}

std::string RewardMessage(const MasterMission& mission) {
  if (IsAlreadyRewarded(mission)) return MasterLoader::GetLocalizedText(TextId::AlreadyReceiveMissionText);
  std::string lines;
  for (const std::string& line : RewardLines(ValuesOf(mission.rewardMasterIds))) lines += line + "<br>";
  return MasterLoader::GetLocalizedText(TextId::GetMissionRewardText, {lines});
}

// The done-mission record makes a second call for the same mission grant nothing. It goes into the
// same save as the rewards, which the grant function leaves unsaved.
void GrantOnce(const MasterMission& mission) {
  auto& saves = LocalModelLoader::Instance();
  if (saves.ServerManages()->DoneMissionExists(mission.GetMasterId())) return;
  for (const Id<MasterReward> id : mission.rewardMasterIds) {
    if (const auto granted = GrantRewardByMasterRewardId(id.Value())) AnalyticsSender::SendServer(*granted);
  }
  saves.ServerManages()->AddDoneMission(mission.GetMasterId());
  saves.Save();
}

}  // namespace

void MissionScreen::InitPanel(HomeMissionPanel& panel) {
  const auto back = [this] {
    if (!IsActionRunning()) Manager().GoNextScreen(HomeScreenType::Common);
  };
  panel.Init(Bind(back), Bind([this](int missionId) { StartAction(ReceiveReward(missionId)); }));
}

void MissionScreen::OnShow(HomeScreenType) {
  Panel()->Reset();
  Panel()->InSceneAnimation();
}

Routine MissionScreen::ReceiveReward(int missionId) {
  const auto mission = MasterLoader::RequireMission(missionId);
  // Worded first: after the answer the mission always counts as cleared.
  const std::string message = RewardMessage(*mission);
  // Shared with the callback and tested again at each later use, so a panel that is gone by then
  // skips only the display steps, not the grant.
  const Ref<HomeMissionPanel> panel = Panel();
  if (panel) panel->SetBackButtonInteractable(false);

  // The command grants, so that nothing is lost if this routine is stopped.
  const auto onReply = [panel, mission](const PlayFabExecuteClearMissionResponse& response) {
    if (panel) panel->SetBackButtonInteractable(true);
    if (response.IsSuccess()) GrantOnce(*mission);
  };
  const auto answer = Ask(std::make_shared<PlayFabExecuteClearMissionCommand>(std::vector{missionId}, onReply));
  const auto reply = co_await answer;
  if (!reply.IsSuccess()) co_return;

  UIPopWindow::PopCommonInstance()->StartOkWindow(message,
                                                  MasterLoader::GetLocalizedText(TextId::GetMissionRewardTitle));
  if (!panel) co_return;
  panel->RemoveMissionList(missionId);
  // Counted after the removal, so that the mission just claimed does not keep the icon showing.
  if (panel->GetCompletedCountByScrollList() == 0) Manager().HideClearMissionIcon();
}

}  // namespace home
