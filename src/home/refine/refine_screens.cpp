/*
 * Carries out what the equipment list and the fusion panel ask for: levelling up, selling and
 * fusing pieces. The panels only report box ids through the callbacks bound in `InitPanel`. Each
 * action looks the piece up again, changes the saved models, sends a report and then refreshes the
 * header or the panel. The list hands a base piece over to the fusion screen, which returns to the
 * list once its production is closed.
 */
#include "home/refine/refine_screens.h"

#include "data/master/rows/game_parameter.h"
#include "home/home_manager.h"
#include "home/refine/fusion_production.h"
#include "home/refine/owned_piece.h"
#include "home/rewards/reward_grants.h"
#include "ui/dialogs/common/pop_common_window.h"
#include "ui/dialogs/ui_pop_window.h"
#include "ui/toolkit/icons/ui_icon_pool.h"

namespace home {
namespace {

using Tab = HomeRefineEquipmentListPanel::RefineListScreen;

LocalModelLoader& Saves() { return LocalModelLoader::Instance(); }

// Gives an empty string when neither warning applies. With both, the rarity warning comes first
// and a line break joins the two.
std::string SaleNotice(bool hasRare, bool hasMaxed) {
  std::string notice;
  if (hasRare) {
    const int rarity = MasterLoader::LoadGameParameter()->equipSaleWarningRarity;
    notice = MasterLoader::GetLocalizedText(TextId::EquipSellRareWarnText, {std::to_string(rarity)});
  }
  if (hasMaxed)
    notice += (notice.empty() ? "" : "<br>") + MasterLoader::GetLocalizedText(TextId::EquipSellLevelWarnText);
  return notice;
}

// Takes the piece out of the party as well as the box, so that no party slot keeps the id of a
// piece that is gone.
void Discard(const std::string& boxId) {
  Saves().CollectiveEquipBox()->TryRemoveCollectiveEquip(boxId);
  Saves().Party()->UnequipCollectiveEquip(boxId);
}

/// The new piece keeps the base's level and its place in the party.
/// The base leaves first, so that a full box has room for the result.
void ReplaceWithNextRarity(const OwnedPiece& base) {
  const int resultId = base.row->nextRarityCollectiveEquipId;
  // The slot has to be read before `Discard`, which unequips the base and so clears the place that
  // the result should take.
  const int slot = Saves().Party()->FindEquipSlotIndex(base.record->EquipBoxId());
  Discard(base.record->EquipBoxId());

  const auto result = Saves().CollectiveEquipBox()->AddCollectiveEquip(resultId, base.Level());
  Saves().Achievement()->AddEquipmentAcquisitionHistory(resultId, 1);
  UIIconPool::Instance()->Pool(MasterLoader::RequireCollectiveEquip(resultId)->masterIconId, 1);
  // A negative slot means that the base was not worn, and then the result stays unworn too.
  if (slot >= 0) Saves().Party()->EquipCollectiveEquip(slot, result->EquipBoxId());
}

}  // namespace

// The list

void RefineEquipmentListScreen::InitPanel(HomeRefineEquipmentListPanel& panel) {
  panel.Init(Tab::PowerUp, Bind([this](const std::string& boxId) { PowerUpEquip(boxId); }),
             Bind([this](const std::vector<std::string>& boxIds) { SaleEquip(boxIds); }),
             Bind([this](const std::string& boxId) { GoFusion(boxId); }));
}

void RefineEquipmentListScreen::OnShow(HomeScreenType prevScreen) {
  // Coming back from a fusion reopens the fusion tab, so that the player can go on with the next
  // one. From any other screen the list starts on the power-up tab.
  Panel()->Reset(prevScreen == HomeScreenType::Fusion ? Tab::Fusion : Tab::PowerUp);
}

void RefineEquipmentListScreen::OnLeave(HomeScreenType nextScreen) {
  // On the way to the fusion screen the tab and category are left as they are. Any other exit puts
  // them back to their defaults.
  if (nextScreen != HomeScreenType::Fusion) {
    Panel()->ChangeToggleNotEventNotify(Tab::PowerUp);
    Panel()->ChangeEquipmentCategoryNotEventNotify(ComponentPanelCollectiveEquip::CategoryType::All);
  }
  Panel()->ReleasePoolIcon();
}

void RefineEquipmentListScreen::GoFusion(const std::string& baseBoxId) {
  // The id is captured by value, because the callback may run after the caller's string is gone.
  Manager().GoNextScreen(HomeScreenType::Fusion, nullptr,
                         Bind([this, baseBoxId] { Manager().GetScreen<FusionScreen>().SetFusionMode(baseBoxId); }));
}

void RefineEquipmentListScreen::PowerUpEquip(const std::string& boxId) {
  const auto piece = OwnedPiece::Find(boxId);
  if (!piece || !piece->CanLevel()) return;
  // The cost depends on the current level, so it is taken before `LevelUp` and used for both the
  // check and the payment.
  const PowerUpCost cost(*piece);
  if (!cost.IsAffordable()) return;

  Saves().Player()->ReduceGold(cost.gold);
  Saves().Achievement()->CountUpEquipmentPowerUpCount(1);
  // The count already includes this power-up, while the piece's information is still from before
  // it: going from level 4 to 5 reports level 4.
  AnalyticsSender::InputPowerUpEquip report{Saves().Achievement()->EquipmentPowerUpCount(), piece->Information(), {}};
  for (const auto& material : cost.materials) {
    report.materials.push_back({material.itemId, material.need});
    // The stack stays listed at 0, so that the power-up screen shows the material as used up.
    if (material.need <= 0) continue;
    if (const auto stack = Saves().ItemBox()->Find(material.itemId)) stack->Reduce(material.need);
  }
  AnalyticsSender::SendServer(report);
  piece->record->LevelUp(1);

  Manager().HeaderReflash();
  if (ExistCheckClearedMission()) Manager().ShowClearMissionIcon();
  Panel()->UpdateIconShowStatus();
}

void RefineEquipmentListScreen::SaleEquip(const std::vector<std::string>& boxIds) {
  int total = 0;
  bool hasRare = false, hasMaxed = false;
  for (const auto& boxId : boxIds) {
    const auto piece = OwnedPiece::Find(boxId);
    // One id that is no longer in the box calls off the whole sale before the window opens, since
    // the total shown would not match the pieces.
    if (!piece) return;
    total += piece->row->salePrice;
    hasRare |= piece->row->rarity >= MasterLoader::LoadGameParameter()->equipSaleWarningRarity;
    hasMaxed |= !piece->CanLevel();
  }
  UIPopWindow::PopCommonInstance()->StartYesNoWindow(
      MasterLoader::GetLocalizedText(
          TextId::EquipSellText, {std::to_string(boxIds.size()), std::to_string(total), SaleNotice(hasRare, hasMaxed)}),
      MasterLoader::GetLocalizedText(TextId::EquipSellTitle), Bind([this, boxIds] { CompleteSale(boxIds); }));
}

// Runs once the player has agreed. Each piece is looked up again, and one that has gone in the
// meantime is skipped and brings no gold.
void RefineEquipmentListScreen::CompleteSale(const std::vector<std::string>& boxIds) {
  AnalyticsSender::InputSaleEquip report;
  for (const auto& boxId : boxIds) {
    const auto piece = OwnedPiece::Find(boxId);
    if (!piece) continue;
    report.saleEquipInformations.push_back({piece->row->salePrice, piece->MasterId()});
    Saves().CollectiveEquipBox()->TryRemoveCollectiveEquip(boxId);
    // The price can still be read after the removal, because `piece` holds its own share of the
    // record and the row.
    Saves().Player()->AddGold(piece->row->salePrice);
  }
  AnalyticsSender::SendServer(report);

  Manager().HeaderReflash();
  // Starting sale mode anew empties the selection, which would otherwise still name the sold
  // pieces. The panel stays in sale mode for another sale.
  Panel()->BeginSaleMode();
  Panel()->ReleasePoolIcon();
  Panel()->Reset();
}

// Fusion

void FusionScreen::InitPanel(HomeFusionPanel& panel) {
  const auto fuse = [this](const std::string& baseBoxId, const HomeFusionPanel::Materials& materialBoxIds) {
    ExecuteFusion(baseBoxId, materialBoxIds);
  };
  panel.Init(Bind(fuse), SwitchTo(HomeScreenType::RefineEquipmentList));
}

bool FusionScreen::ExecuteFusion(const std::string& baseBoxId, const HomeFusionPanel::Materials& materialBoxIds) {
  // Nothing may be changed before this check passes, as the steps below consume the pieces without
  // a way back.
  if (!HomeFusionPanel::CheckFusion(baseBoxId, materialBoxIds)) return false;
  // `base` keeps the record alive after the base has left the box, so its id and level can still
  // be used for the report and the production.
  const OwnedPiece base = OwnedPiece::Find(baseBoxId).value();
  ReplaceWithNextRarity(base);
  std::vector<int> materialIds;
  for (const auto& boxId : materialBoxIds) {
    // An empty id stands for an unfilled material slot. With two of three slots filled, two pieces
    // are discarded and two ids are reported.
    if (boxId.empty()) continue;
    materialIds.push_back(base.MasterId());
    Discard(boxId);
  }
  Saves().Achievement()->CountUpEquipmentFusionCount(1);
  AnalyticsSender::SendServer(AnalyticsSender::InputFusionEquip{Saves().Achievement()->EquipmentFusionCount(),
                                                                base.Information(), materialIds});

  Manager().HideHeader();
  Manager().HideFooter();
  Panel()->GetNode().SetActive(false);
  const auto widgets = UIManager::Instance();
  fusionProductionPanel = widgets->CreateUIWidget<FusionProduction>(widgets->FrontContainer());
  fusionProductionPanel->Init(base.MasterId(), base.Level(), materialIds, Bind(&FusionScreen::CloseProduction));

  if (ExistCheckClearedMission()) Manager().ShowClearMissionIcon();
  Panel()->ReleasePoolIcon();
  // Saving comes after the pieces, the history and the counter have all changed, so one save holds
  // the complete fusion.
  Saves().Save();
  return true;
}

void FusionScreen::CloseProduction() {
  fusionProductionPanel->Destroy();
  // The member is cleared as the widget is handed over for destruction, so no reference to it
  // stays behind.
  UIManager::Instance()->DestroyUIWidget(std::exchange(fusionProductionPanel, nullptr));
  Manager().GoNextScreen(HomeScreenType::RefineEquipmentList);
}

}  // namespace home
