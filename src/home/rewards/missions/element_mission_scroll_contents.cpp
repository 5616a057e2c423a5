/*
 * Holds the mission rows of one category and folds or unfolds them with its toggle. Rows are made
 * hidden in `Init`; unfolding shows them, orders them by whether they can be claimed and starts
 * their bars. Which missions count as active is read from the save at each call, but the row of a
 * claimed mission stays until `RemoveMissionList` takes it out.
 */
#include "home/rewards/missions/element_mission_scroll_contents.h"

#include <algorithm>

#include "data/master/master_loader.h"
#include "data/master/rows/offers.h"
#include "data/save/models.h"
#include "engine/scene/component_type.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/text.h"
#include "frame/widgets/ui_manager.h"
#include "home/rewards/missions/element_mission_detail.h"

namespace home {

REGISTER_COMPONENT(ElementMissionScrollContents)

namespace {

void DestroyRow(Ref<ElementMissionDetail> row) {
  // The icons are released through the row, so this has to come before the row's widget is
  // destroyed.
  row->DestroyResource();
  UIManager::Instance()->DestroyUIWidget(row);
}

}  // namespace

void ElementMissionScrollContents::Init(int inMissionCategoryId, Action<int> receiveRewardFunc) {
  onReceiveRewardFunc = std::move(receiveRewardFunc);
  missionCategoryId = inMissionCategoryId;
  titleText->SetText(
      MasterLoader::GetLocalizedText(MasterLoader::RequireMissionCategory(missionCategoryId)->titleTextId));
  RegisterToggleFunction(
      pulldownButton, [this] { SwitchDisplayMissionList(true); }, [this] { SwitchDisplayMissionList(false); });
  isDisplayMissionDetails = false;
  // The action and the category id must be set by now: the id selects the missions, and each new
  // row receives a copy of the action.
  CreateMissionElements();
  Init();
}

void ElementMissionScrollContents::Reset() {
  // The toggle is set silently and the fold is done directly below, so it does not depend on the
  // toggle's handler.
  pulldownButton->SetOnWithoutNotify(false);
  SwitchDisplayMissionList(false);
  for (const auto& row : missionElementList) row->Reset();
}

void ElementMissionScrollContents::Destroy() {
  for (const auto& row : std::exchange(missionElementList, {})) DestroyRow(row);
}

std::vector<int> ElementMissionScrollContents::GetActiveMissionIdList() const {
  const auto handled = LocalModelLoader::Instance().ServerManages();
  std::vector<int> ids = MasterLoader::GetMissionIdsByCategoryId(missionCategoryId);
  // Claimed missions drop out while the rest keep their table order.
  std::erase_if(ids, [&](int id) { return handled->DoneMissionExists(id); });
  return ids;
}

void ElementMissionScrollContents::CreateMissionElements() {
  for (const int id : GetActiveMissionIdList()) {
    if (!FindRow(id)) AddRow(id);
  }
  // The rows start hidden to match `isDisplayMissionDetails`, which `Init` has just set to false.
  for (const auto& row : missionElementList) row->GetNode().SetActive(false);
}

Ref<ElementMissionDetail> ElementMissionScrollContents::FindRow(int missionId) const {
  for (const auto& row : missionElementList) {
    if (row->GetMissionMasterId() == missionId) return row;
  }
  return nullptr;
}

Ref<ElementMissionDetail> ElementMissionScrollContents::AddRow(int missionId) {
  const auto row = UIManager::Instance()->CreateUIWidget<ElementMissionDetail>();
  row->Init(missionId, onReceiveRewardFunc);
  row->GetNode().SetParent(detailListTree, Keep::Local);
  return missionElementList.emplace_back(row);
}

void ElementMissionScrollContents::RemoveMissionList(int missionMasterId) {
  const auto row = FindRow(missionMasterId);
  // A mission of another category has no row here, so the panel can pass an id to every category.
  if (!row) return;
  std::erase(missionElementList, row);
  DestroyRow(row);
}

void ElementMissionScrollContents::PrecheckMissionProgress() {
  for (const auto& row : missionElementList) row->CheckMissionProgress();
}

int ElementMissionScrollContents::GetCompletedCount() const {
  // This counts the results of each row's last check; after progress has changed,
  // `PrecheckMissionProgress` has to run first.
  return static_cast<int>(
      std::ranges::count_if(missionElementList, [](const auto& row) { return row->IsCompleted(); }));
}

void ElementMissionScrollContents::SwitchDisplayMissionList(bool dispUp) {
  // Asking for the state already in force does nothing, so the rows are not ordered again.
  if (std::exchange(isDisplayMissionDetails, dispUp) == dispUp) return;
  for (const auto& row : missionElementList) row->GetNode().SetActive(dispUp);
  if (!dispUp) return;
  // Folded rows were culled by places that they no longer have.
  DummyRootActive(true);
  SetMissionList();
}

void ElementMissionScrollContents::ForceOpen() {
  // Clearing the flag gets past the early return in `SwitchDisplayMissionList`, so a category that
  // is already open is also checked and ordered again.
  isDisplayMissionDetails = false;
  pulldownButton->SetOnWithoutNotify(true);
  SwitchDisplayMissionList(true);
}

void ElementMissionScrollContents::SetMissionList() {
  int position = 0;
  for (const int id : GetActiveMissionIdList()) {
    Ref<ElementMissionDetail> row = FindRow(id);
    if (row) {
      row->SetMissionProgress();
      // Completed rows take the front places in turn and the others move to the end in turn, so
      // both groups keep table order. With missions 1 to 4, of which 2 and 4 are completed, the
      // result is 2, 4, 1, 3.
      row->IsCompleted() ? row->GetNode().SetSiblingIndex(position++) : row->GetNode().SetAsLastSibling();
    } else {
      row = AddRow(id);
    }
    // A row whose bar has already been started ignores this until its `Reset`.
    row->StartAnimation();
  }
}

void ElementMissionScrollContents::CheckDummyRootActive() {
  // Each row compares its own place with the screen, so this has to run again whenever the rows
  // have moved.
  for (const auto& row : missionElementList) row->CheckDummyRootActive();
}

void ElementMissionScrollContents::DummyRootActive(bool flag) {
  for (const auto& row : missionElementList) row->DummyRootActive(flag);
}

CanvasGroup& ElementMissionScrollContents::ContensCanvasGroup() const { return *cvsGroup; }

}  // namespace home
