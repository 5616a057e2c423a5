/*
 * Carries a draw from the request to the closing of its reveal. A coroutine asks the back end for
 * the draw, and Receive describes, grants and saves the prizes before anything is shown. The
 * descriptions then go to the reveal, whose two callbacks lead back here: one starts another draw,
 * the other restores the list, header and footer. The reveal is held in one member, so an old one
 * is removed before the next is made.
 */
#include "home/gacha/gacha_screen.h"

#include "backend/bridges/analytics_sender.h"
#include "backend/commands/function_commands.h"
#include "backend/commands/inventory_commands.h"
#include "backend/commands/queue/communication_manager.h"
#include "backend/commands/refresh_command.h"
#include "backend/commands/state/command_module.h"
#include "backend/commands/state/communication_local_storage.h"
#include "backend/contract/server_error.h"
#include "data/master/master_loader.h"
#include "data/master/rows/equipment.h"
#include "data/save/models.h"
#include "engine/core/trace.h"
#include "frame/waiting/touch_block_manager.h"
#include "home/gacha/gacha_grants.h"
#include "home/gacha/gacha_production.h"
#include "home/home_manager.h"
#include "home/rewards/reward_grants.h"

namespace home {
namespace {

using Prize = GachaProduction::GachaProductionPrize;

// Works back from the rarity after the draw. A result of 1 is a first copy: new, with a rarity
// before of 1 and not 0. A result of 4 gives 3 before. Exchange points above zero mark a hero
// already at the top.
Prize DescribeHero(const GachaResult& result, int gachaPoint) {
  const GachaResultUpdated& updated = result.gachaResultUpdated;
  return {.gachaTableId = result.gachaResultHitItem.tableId,
          .beforeRarity = std::max(updated.afterRrarity - 1, 1),
          .afterRarity = updated.afterRrarity,
          .rarityMax = updated.exchangePoint > 0,
          .isNew = updated.afterRrarity == 1,
          .beforeGachaPoint = gachaPoint,
          .afterGachaPoint = gachaPoint + updated.exchangePoint};
}

// A prize id with no item behind it gets rarity 0 and does not count as new.
Prize DescribeItem(const GachaResultHitItem& hit) {
  const auto item = MasterLoader::FindItem(hit.prizeId);
  return {.gachaTableId = hit.tableId,
          .beforeRarity = item ? item->rarity : 0,
          .isNew = item && LocalModelLoader::Instance().Achievement()->GetCountEquipmentHistory(hit.prizeId) == 0};
}

}  // namespace

std::vector<Prize> GachaScreen::Receive(const std::vector<GachaResult>& results, int gachaPoint) {
  auto& saves = LocalModelLoader::Instance();
  std::vector<Prize> prizes;
  for (const GachaResult& result : results) {
    const GachaResultHitItem& hit = result.gachaResultHitItem;
    Trace::Write("gacha", "{} prize {} item {}", hit.gachaId, hit.prizeId, result.itemInstanceId);
    // A prize of another type gets no description, but is still granted and recorded below, so the
    // returned list can be shorter than `results`.
    switch (static_cast<MasterGachaTablePrizeType>(hit.prizeType)) {
      case MasterGachaTablePrizeType::Chara:
        // Carries the running total to the next hero. From 100, two heroes worth 5 each show 100
        // to 105 and then 105 to 110; items between them leave it alone.
        gachaPoint = prizes.emplace_back(DescribeHero(result, gachaPoint)).afterGachaPoint;
        break;
      case MasterGachaTablePrizeType::Item: prizes.push_back(DescribeItem(hit)); break;
    }
    GrantGachaItemByMasterTableId(hit.tableId);
    // Recorded before the save, so that the grant and the record of it reach the disk together.
    saves.ServerManages()->AddReceiveGachaList(result.itemInstanceId, hit.gachaId, hit.tableId);
  }

  // The back end forgets the prizes only once they are on disk. When they cannot be saved, it keeps them, and the
  // next start grants them from there.
  if (!saves.Save()) return prizes;
  for (const GachaResult& result : results) {
    CommunicationManager::Instance()->Send(
        PlayFabConsumeInventoryCommand::CreateUncheckedErrorCommand(result.itemInstanceId, nullptr));
  }
  return prizes;
}

namespace {

void Report(int gachaId, int tableId) {
  using enum MasterGachaConsumeType;
  const auto& mirror = CommunicationLocalStorage::Instance();
  const auto achievement = LocalModelLoader::Instance().Achievement();
  const auto row = MasterLoader::FindGachaTable(tableId);
  // True only when a row was found, which is what lets `row` be read again below. Heroes and
  // unknown rows report equipment id 0.
  const bool isEquipment =
      row && row->prizeType == MasterGachaTablePrizeType::Item && MasterLoader::FindCollectiveEquip(row->prizeId);
  AnalyticsSender::SendServer(AnalyticsSender::InputGacha{
      .totalGetGem = mirror.PaidAmount() + achievement->TotalConsumeGem(),
      .consumeGem = HomeGachaPanel::GetCost(gachaId, Jem),
      .gachaTicketConsumeCost = HomeGachaPanel::GetCost(gachaId, Ticket),
      .totalGachaPoint = mirror.GachaPoint(),
      .moneyConsumeCost = HomeGachaPanel::GetCost(gachaId, Point),
      .totalFusionCount = achievement->EquipmentFusionCount(),
      .getEquipId = isEquipment ? row->prizeId : 0,
      .haveCharacters = mirror.HaveCharacterList(),
  });
}

}  // namespace

void GachaScreen::InitPanel(HomeGachaPanel& panel) {
  panel.Init(Bind([this](int gachaId, MasterGachaConsumeType costType) { StartAction(GachaStart(gachaId, costType)); }),
             Bind([this] { Manager().FooterToggleChange(FooterButtonType::Shop); }));
}

Routine GachaScreen::GachaStart(int gachaId, MasterGachaConsumeType costType) {
  // The scope lives in the coroutine's frame, so it holds across both waits and ends at each exit.
  const TouchBlockScope blocked;
  // Read before the request, so that the reveal counts up from what was held before the draw.
  const int pointsBefore = CommunicationLocalStorage::Instance().GachaPoint();
  const auto reply = co_await Ask<PlayFabExecuteGachaCommand>(gachaId, static_cast<int>(costType));
  // The panel has checked the price against the local mirror, so this refusal means that the two
  // disagree. The mirror is fetched again and the buttons redrawn.
  if (reply.ErrorCode() == static_cast<int>(ServerErrorCode::ExecuteGachaNotEnoughMoney)) RefreshCurrencies();
  if (!reply.IsSuccess() || !reply.gachaReturn) co_return;

  const auto& results = reply.gachaReturn->lottyResult;
  std::vector<Prize> prizes = Receive(results, pointsBefore);
  Manager().HideHeader();
  Manager().HideFooter();
  RefreshButtons();
  for (const GachaResult& result : results) Report(gachaId, result.gachaResultHitItem.tableId);

  // Another draw starts from a reveal that is still open, which has to go before its member is
  // overwritten. On a first draw this does nothing.
  RemoveProduction();
  const auto widgets = UIManager::Instance();
  productionPanel = widgets->CreateUIWidget<GachaProduction>(widgets->FrontContainer());
  productionPanel->Init(gachaId, costType, std::move(prizes),
                        Bind([this, gachaId, costType] { DrawAgain(gachaId, costType); }),
                        Bind([this] { CloseProduction(); }));
  // The list is hidden only after this wait, so it stays in place until the reveal is ready.
  co_await Until([this] { return productionPanel->IsInitialized(); });

  if (ExistCheckClearedMission()) Manager().ShowClearMissionIcon();
  Panel()->GetNode().SetActive(false);
}

void GachaScreen::RefreshCurrencies() {
  const auto onEnd = Bind([this](const PlayFabRefreshUserDataAndInventoryResponse& response) {
    if (!response.IsSuccess() || !response.inventoryResult) return;
    PlayFabCommandModule::SetStorageVirtualCurrency(response.inventoryResult->VirtualCurrency);
    RefreshButtons();
  });
  CommunicationManager::Instance()->Send(
      PlayFabRefreshUserDataAndInventoryCommand::CreateUncheckedErrorCommand(RefreshType::InventoryOnly, onEnd));
}

void GachaScreen::RefreshButtons() {
  if (const auto panel = Panel()) panel->SetGachaButtons();
}

void GachaScreen::DrawAgain(int gachaId, MasterGachaConsumeType costType) {
  // Another draw skips the confirmation but not the price, since the last draw may have used up
  // the holding. When it falls short, the open reveal simply stays.
  if (HomeGachaPanel::CheckGachaCost(gachaId, costType)) StartAction(GachaStart(gachaId, costType));
}

void GachaScreen::CloseProduction() {
  // A running draw may be waiting on productionPanel, which closing would set to null under it.
  if (IsActionRunning()) return;
  RemoveProduction();
  Panel()->GetNode().SetActive(true);
  Manager().ShowHeader();
  Manager().ShowFooter();
  RefreshButtons();
}

void GachaScreen::RemoveProduction() {
  if (!productionPanel) return;
  productionPanel->Destroy();
  // The member is emptied before the widget is destroyed, so a second call returns at the test
  // above.
  UIManager::Instance()->DestroyUIWidget(std::exchange(productionPanel, nullptr));
}

}  // namespace home
