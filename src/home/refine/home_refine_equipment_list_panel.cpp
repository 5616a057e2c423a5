/*
 * Runs one list of owned equipment under three tabs: power-up, fusion and sale.
 * `ChangeTabCategory` sets the list's mode and what a tap on an icon does, while `Reset` also
 * recounts the holdings and fills the list afresh. The sale tab keeps a selection of box ids, from
 * which the total and the state of the sale button are worked out after a change. The checks at
 * the end tell which pieces qualify for each use.
 */
#include "home/refine/home_refine_equipment_list_panel.h"

#include "engine/core/per_boot.h"
#include "engine/scene/component_type.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/waiting/loading_animation_manager.h"
#include "home/refine/detail_equip_power_up_panel.h"
#include "home/refine/owned_piece.h"
#include "ui/dialogs/common/pop_common_window.h"
#include "ui/dialogs/ui_pop_window.h"
#include "ui/toolkit/button_extention.h"

namespace home {

REGISTER_COMPONENT(HomeRefineEquipmentListPanel)

using List = ComponentPanelCollectiveEquip;

// Shared by the panels and filled by `UpdateHaveCountList`. `CheckEnableFusionBase` reads these
// counts and not the box itself, so its answer is as fresh as the last `Reset`.
PerBoot<std::map<int, int>> HomeRefineEquipmentListPanel::haveCountList;

void HomeRefineEquipmentListPanel::Init(RefineListScreen screen, PieceAction powerUpFunc, SaleAction saleEquipFunc,
                                        PieceAction fusionGoButtonFunc) {
  currentRefineScreen = screen;
  collectEquipPanel->InitReFineList();
  onPowerUpFunc = std::move(powerUpFunc);
  onSaleEquipFunc = std::move(saleEquipFunc);
  onFusionGoButtonFunc = std::move(fusionGoButtonFunc);

  saleButton->BindInnerComponents();
  saleButton->DisableColor();
  saleFrame->SetActive(false);
  RegisterClickFunction(saleButton, [this] { OnSaleEquip(); });
  // A button's index is the value of its `RefineListScreen`, so the array must keep the enum's
  // order.
  for (std::size_t i = 0; i < listTagButton.size(); ++i) {
    RegisterToggleFunction(listTagButton[i], [this, i] { ChangeTabCategory(static_cast<RefineListScreen>(i)); });
  }
  Init();
}

void HomeRefineEquipmentListPanel::Reset(RefineListScreen toCollectionScreen) {
  // The toggle is set silently and the change made by a direct call, so it doesn't depend on the
  // toggle's own handler, which might not fire for a tab that is already on.
  ChangeToggleNotEventNotify(toCollectionScreen);
  ChangeTabCategory(toCollectionScreen);
  // Recounted before the list is reset, so that fusion checks made from then on see the present
  // holdings.
  UpdateHaveCountList();

  const bool isPowerUp = toCollectionScreen == RefineListScreen::PowerUp;
  // The icons stay hidden until the filling is done.
  collectEquipPanel->GlobalIconActive(false);
  if (isPowerUp) {
    collectEquipPanel->Reset(List::CategoryType::All);
  } else {
    collectEquipPanel->Reset();
  }
  // Holds its own reference to the list, as `Destroy` empties the member.
  const auto onFilled = [list = collectEquipPanel] {
    IconFilling::EndIndication();
    list->GlobalIconActive(true);
  };
  // On true, `onFilled` shows the icons later. Otherwise they are shown at once, and the power-up
  // tab also plays its entry animation.
  if (equipAsyncLoadIconFunc.Begin(*this, *collectEquipPanel, onFilled)) return;

  collectEquipPanel->GlobalIconActive(true);
  if (!isPowerUp) return;
  SetUpInSceneAnimation();
  InSceneAnimation();
}

void HomeRefineEquipmentListPanel::ReleasePoolIcon() {
  // The filling stops before the icons are released, so it can't add more to a list being emptied.
  equipAsyncLoadIconFunc.Stop();
  collectEquipPanel->ReleaseListIcon();
  LoadingAnimationManager::Instance()->EndAll();
}

void HomeRefineEquipmentListPanel::Destroy() {
  DestroyList(std::exchange(collectEquipPanel, nullptr));
  ButtonEventClear();
}

// Tabs

void HomeRefineEquipmentListPanel::ChangeToggleNotEventNotify(RefineListScreen toCollectionScreen) {
  currentRefineScreen = toCollectionScreen;
  listTagButton.at(static_cast<std::size_t>(toCollectionScreen))->SetOnWithoutNotify(true);
}

void HomeRefineEquipmentListPanel::ChangeTabCategory(RefineListScreen toCollectionScreen) {
  currentRefineScreen = toCollectionScreen;
  switch (toCollectionScreen) {
    case RefineListScreen::PowerUp:
      collectEquipPanel->ChangeListMode(List::ListMode::RefinePowerUpList);
      collectEquipPanel->RegisterIconClickFunction([this](const std::string& boxId) { OpenPowerUp(boxId); });
      EndSaleMode();
      break;
    case RefineListScreen::Fusion:
      collectEquipPanel->ChangeListMode(List::ListMode::RefineFusionList);
      // A tap here goes straight to the owner, with no popup in between.
      collectEquipPanel->RegisterIconClickFunction(onFusionGoButtonFunc);
      EndSaleMode();
      break;
    case RefineListScreen::Sale:
      collectEquipPanel->RegisterIconClickFunction([this](const std::string& boxId) { SelectSaleEquip(boxId); });
      BeginSaleMode();
      break;
  }
}

void HomeRefineEquipmentListPanel::ChangeEquipmentCategoryNotEventNotify(List::CategoryType category) {
  collectEquipPanel->ChangeCategoryNotEventNotify(category);
}

void HomeRefineEquipmentListPanel::OpenPowerUp(const std::string& boxId) {
  const auto popup = UIPopWindow::DetailEquipPowerUpInstance();
  popup->OpenWindow();
  popup->SetDetail(boxId, onPowerUpFunc);
}

// Selling

void HomeRefineEquipmentListPanel::BeginSaleMode() {
  // The scroll area changes on entry alone. Entering the sale tab again, as `Reset` can do,
  // doesn't shift it twice.
  if (!std::exchange(isSaleEquipmentSelectMode, true)) collectEquipPanel->ChangeScrollHight(SALE_SCROLL_OFFSET_Y);
  saleFrame->SetActive(true);
  collectEquipPanel->ChangeListMode(List::ListMode::RefineSaleList);
  // Cleared before the total is shown: after a sale the old ids may no longer be owned, and
  // `ShowSaleTotal` looks up each id it finds.
  ClearSelection();
  ShowSaleTotal();
}

void HomeRefineEquipmentListPanel::EndSaleMode() {
  // The other tabs call this whether or not a sale was on, so the scroll area is restored just
  // when it had been changed.
  if (std::exchange(isSaleEquipmentSelectMode, false)) {
    collectEquipPanel->ResetScrollHight();
    collectEquipPanel->SetIconClip();
  }
  saleFrame->SetActive(false);
  ClearSelection();
}

void HomeRefineEquipmentListPanel::ClearSelection() {
  // The list is emptied first, and the loop runs over the ids it held.
  for (const auto& boxId : std::exchange(saleEquipmentList, {})) collectEquipPanel->RemoveSelectedMaker(boxId);
}

void HomeRefineEquipmentListPanel::SelectSaleEquip(const std::string& boxId) {
  // Taps on a piece the party wears are ignored without a message.
  if (!isSaleEquipmentSelectMode || LocalModelLoader::Instance().Party()->IsEquipedCollectiveEquip(boxId)) return;
  // Comes before the limit is tested, so a chosen piece can still be taken out when the selection
  // is full.
  if (TryRemoveSelectEquip(boxId)) return ShowSaleTotal();

  if (std::ssize(saleEquipmentList) < MAX_SALE_EQUIPMENT_SELECT_NUM) {
    collectEquipPanel->SetSelectedMaker(saleSelectedMaker, boxId);
    saleEquipmentList.push_back(boxId);
  } else {
    // A full selection stays as it was, and the player is told the limit.
    UIPopWindow::PopCommonInstance()->StartOkWindow(
        MasterLoader::GetLocalizedText(TextId::EquipSellSelectMaxText, {std::to_string(MAX_SALE_EQUIPMENT_SELECT_NUM)}),
        MasterLoader::GetLocalizedText(TextId::EquipSellTitle));
  }
  ShowSaleTotal();
}

bool HomeRefineEquipmentListPanel::TryRemoveSelectEquip(const std::string& boxId) {
  if (std::erase(saleEquipmentList, boxId) == 0) return false;
  collectEquipPanel->RemoveSelectedMaker(boxId);
  return true;
}

void HomeRefineEquipmentListPanel::ShowSaleTotal() {
  int total = 0;
  // Summed anew from the selection, so there is no running total to keep in step: prices of 100
  // and 250 give 350. The ids must still be owned, as `value()` throws otherwise.
  for (const auto& boxId : saleEquipmentList) total += OwnedPiece::Find(boxId).value().row->salePrice;
  salePriceText->SetText(std::to_string(total));
  SaleButtonInteractable(!saleEquipmentList.empty());
}

void HomeRefineEquipmentListPanel::OnSaleEquip() {
  // The selection is kept after the call; the next `ClearSelection` empties it.
  if (!saleEquipmentList.empty()) onSaleEquipFunc(saleEquipmentList);
}

void HomeRefineEquipmentListPanel::SaleButtonInteractable(bool active) {
  saleButton->SetInteractable(active);
  // The colour is set along with the interactable state, so the two must change together here.
  active ? saleButton->ResetColor() : saleButton->DisableColor();
}

// What can be picked

void HomeRefineEquipmentListPanel::UpdateHaveCountList() {
  haveCountList->clear();
  for (const auto& piece : LocalModelLoader::Instance().CollectiveEquipBox()->CollectiveEquipList()) {
    // A kind seen for the first time starts from 0, as the map creates its entry. Worn pieces
    // count too.
    ++(*haveCountList)[piece->MasterCollectiveEquipId()];
  }
}

bool HomeRefineEquipmentListPanel::CheckEnablePowerUpSelect(const LocalCollectiveEquip& equip,
                                                            const MasterCollectiveEquip& masterEquip) {
  // The cap itself is excluded: with a cap of 20, level 19 qualifies and 20 doesn't.
  return equip.Level() < MasterLoader::GetEquipmentMaxLevelByRarity(masterEquip.rarity);
}

bool HomeRefineEquipmentListPanel::CheckEnableFusionBase(const MasterCollectiveEquip& masterEquip) {
  const auto held = haveCountList->find(masterEquip.GetMasterId());
  return masterEquip.nextRarityCollectiveEquipId != 0 && held != haveCountList->end() &&
         held->second > MasterLoader::GetFusionMaterialNumByRarity(masterEquip.rarity);
}

bool HomeRefineEquipmentListPanel::CheckEnableSaleSelect(const LocalCollectiveEquip& equip) {
  return !LocalModelLoader::Instance().Party()->IsEquipedCollectiveEquip(equip.EquipBoxId());
}

}  // namespace home
