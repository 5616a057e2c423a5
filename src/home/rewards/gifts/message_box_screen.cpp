/*
 * Runs a visit to the gift box and the claim of a gift. A visit hides the notes, checks the meta
 * state, then fetches the messages and rebuilds the rows only if their ids or read marks differ
 * from those shown. A claim goes from the popup to `ReceiveMessageReward`, which notes it in the
 * save, asks the back end, lets the reply grant or drop it, and then updates the panel.
 */
#include "home/rewards/gifts/message_box_screen.h"

#include <fmt/ranges.h>

#include "backend/commands/function_commands.h"
#include "backend/commands/inventory_commands.h"
#include "backend/commands/login/meta_command.h"
#include "backend/commands/queue/communication_manager.h"
#include "data/master/master_loader.h"
#include "data/master/rows/equipment.h"
#include "data/save/models.h"
#include "home/home_manager.h"
#include "home/rewards/gifts/gift_claims.h"
#include "home/rewards/reward_grants.h"
#include "ui/dialogs/common/pop_common_window.h"
#include "ui/dialogs/ui_pop_window.h"

namespace home {
namespace {

using ReadStates = HomeMessageBoxPanel::ReadStates;

ReadStates ReadStatesOf(const std::vector<InventoryItem>& items) {
  const auto handled = LocalModelLoader::Instance().ServerManages();
  ReadStates states;
  for (const auto& item : items)
    states[item.itemInstanceId] = handled->ReadMessageInstanceIdExists(item.itemInstanceId);
  return states;
}

void FetchMessages(Ref<HomeMessageBoxPanel> panel, const ReadStates& shown) {
  SendCommand<PlayFabGetMessageBoxCommand>([panel, shown](const PlayFabGetMessageBoxResponse& response) {
    if (!panel) return;
    if (response.IsSuccess()) {
      // Equal maps mean the same ids with the same read marks, so the rows can stay and only their
      // order is renewed.
      ReadStatesOf(response.itemList) == shown ? panel->SortScrollContentsList()
                                               : panel->ResetScroll(response.itemList);
    }
    // `Reset` hid both notes, so one has to be chosen again even after a failed fetch, which keeps
    // the old rows.
    panel->DisplayEmptyText();
  });
}

void ShowReceived(const GiftMessageItem& gift) {
  std::vector<std::string> lines;
  const auto add = [&](int nameTextId, int amount) {
    lines.push_back(RewardLine(MasterLoader::GetLocalizedText(nameTextId), amount));
  };
  // Amounts of 0 get no line: 100 of `paidJem` and 5 of `gachaPoint`, with no tickets, give two
  // lines, followed by those of the master rewards.
  if (gift.paidJem > 0) add(TextId::PaidCurrencyName, gift.paidJem);
  if (gift.gachaTicket > 0) add(MasterLoader::GetGachaTicketItemFirst()->itemNameTextId, gift.gachaTicket);
  if (gift.gachaPoint > 0) add(TextId::GachaPointName, gift.gachaPoint);
  if (gift.continueTicket > 0) add(MasterLoader::GetContinueTicketItemFirst()->itemNameTextId, gift.continueTicket);
  std::ranges::move(RewardLines(gift.GetGrantMasterRewardIds()), std::back_inserter(lines));

  UIPopWindow::PopCommonInstance()->StartOkWindow(
      MasterLoader::GetLocalizedText(TextId::GetMessageGiftText, {fmt::format("{}", fmt::join(lines, "<br>"))}),
      MasterLoader::GetLocalizedText(TextId::GetMessageGiftTitle));
}

}  // namespace

void MessageBoxScreen::InitPanel(HomeMessageBoxPanel& panel) {
  panel.Init(Bind(&MessageBoxScreen::GoBack),
             Bind([this](const InventoryItem& item) { StartAction(ReceiveMessageReward(item)); }));
}

void MessageBoxScreen::GoBack() {
  using enum HomeScreenType;
  const HomeScreenType from = Manager().OldScreen();
  // A visit from the shop goes back to the shop, while one from a screen outside these four ends
  // at `Common`.
  const bool returnsThere = from == Ally || from == CollectionList || from == Gacha || from == Shop;
  Manager().GoNextScreen(returnsThere ? from : Common);
}

void MessageBoxScreen::OnShow(HomeScreenType) {
  Panel()->Reset();
  // The shown states are taken before the request is sent and travel with it to the comparison in
  // `FetchMessages`.
  const auto onChecked = [panel = Panel(),
                          shown = Panel()->GetScrollStateList()](const PlayFabGetMetaResponse& response) {
    if (response.IsSuccess()) return FetchMessages(panel, shown);
    if (panel) panel->DisplayEmptyText();
  };
  CommunicationManager::Instance()->Send(PlayFabGetMetaCommand::CreateGetMetaAndStateCheckCommand(onChecked));
}

// The item is taken by value because the routine outlives the click that passed it, and it is read
// again after the wait.
Routine MessageBoxScreen::ReceiveMessageReward(InventoryItem item) {
  const TouchBlockScope blocked;
  bool isReceived = false;
  // Unsaved, the claim is not made: the back end would use the gift up, and a stop would lose its rewards.
  if (NoteGiftClaim(item)) {
    // The command grants, so that nothing is lost if this routine is stopped.
    const auto onReply = [id = item.itemInstanceId](const PlayFabExecuteReceiveGiftMessageResponse& response) {
      // The reply needs only the captured id, so it can grant or drop the claim without this
      // screen or its panel.
      response.IsSuccess() ? GrantGiftClaim(id) : DropGiftClaimIfRefused(id, response.ErrorCode());
    };
    const auto answer = Ask(std::make_shared<PlayFabExecuteReceiveGiftMessageCommand>(item.itemInstanceId, onReply));
    isReceived = (co_await answer).IsSuccess();
  }

  const GiftMessageItem gift(item.catalogCustomData);
  // A plain notice is received in the same way but holds no gift, so no window follows.
  if (isReceived && gift.HasGiftItem()) ShowReceived(gift);

  // The panel is fetched only after the wait, as it may have gone in the meantime; the grant does
  // not depend on it.
  const Ref<HomeMessageBoxPanel> panel = Panel();
  if (!panel) co_return;
  if (isReceived) panel->SetDoneRead(item.itemInstanceId);
  // Sorting follows the read mark, so that a received message moves below the unread ones. The
  // popup closes after a failure too.
  panel->SortScrollContentsList();
  panel->CloseDetailWindow(/*immediately=*/true);
  if (!panel->YetReadExists()) Manager().HideNewNoticeIcon();
}

}  // namespace home
