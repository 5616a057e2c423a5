/*
 * Sells a continue at the end of a run and makes sure that a charge is matched by a revival. A
 * press leads to Pay, which first lets CheckServer look for an earlier payment, then saves the
 * expected balance, and only then asks for the charge. Opening the window with a saved payment
 * runs the same check through RecoverPayment. Both routes grant through RunContinueFunction, and
 * continueExecution keeps the buttons shut while either is running.
 */
#include "ui/runscreens/menus/field_continue_window.h"

#include "backend/bridges/analytics_sender.h"
#include "backend/commands/refresh_command.h"
#include "backend/commands/state/communication_local_storage.h"
#include "backend/commands/wake_up.h"
#include "data/master/ids/run_screen_ids.h"
#include "data/master/master_loader.h"
#include "data/master/rows/game_parameter.h"
#include "data/save/models.h"
#include "engine/core/pending.h"
#include "engine/core/strings.h"
#include "engine/scene/component_type.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "frame/behaviours/number_text.h"
#include "frame/localize/localize_text_id.h"
#include "ui/runscreens/menus/field_go_shop_window.h"
#include "ui/toolkit/transitions/do_tween_sequence.h"
#include "ui/toolkit/widgets/possession_context.h"

namespace ui {

REGISTER_COMPONENT(FieldContinueWindow)

namespace {

using backend::ConsumeCurrencyType;

// A balance set against the cost of one continue. With 1 held and a cost of 3, Left gives -2 and
// IsAffordable is false; with 3 held, Left gives 0 and the price can still be paid.
struct Price {
  int held = 0;
  int cost = 0;

  int Left() const { return held - cost; }
  bool IsAffordable() const { return held >= cost; }
};

// Reads the balance and the cost anew on each call, so callers that run after a refresh work with
// the current numbers. Any currency other than BattleContinueJem is priced in tickets.
Price PriceIn(ConsumeCurrencyType currency) {
  const auto& mirror = backend::CommunicationLocalStorage::Instance();
  const auto rules = MasterLoader::LoadGameParameter();
  if (currency == ConsumeCurrencyType::BattleContinueJem) return {mirror.PaidAmount(), rules->amountOfGemForContinue};
  return {mirror.ContinueTicket(), rules->amountOfTicketForContinue};
}

void ShowPrice(Price price, Text& explanation, PossessionContext& possession) {
  const auto localized = explanation.GetComponent<LocalizeTextId>();
  localized->RegisterReplaceFunction(
      [price](const std::string& text) { return ReplaceAll(text, "<1>", std::to_string(price.cost)); });
  localized->SetText();
  possession.SetText(price.held, price.Left());
}

// Both the currency and the remaining balance must match the save. If 5 tickets were held at a
// cost of 1, the save says 4: a ticket record with 4 left is the awaited payment, while one with 5
// left is not.
bool IsExpected(const backend::BattleContinueState& payment) {
  const auto saved = LocalModelLoader::Instance().ComebackField();
  return saved->HasServerContinueState() && payment.consumeType == saved->ServerContinueStateConsumeType() &&
         payment.updatedHave == saved->ServerContinueStateConsumedAmount();
}

}  // namespace

void FieldContinueWindow::Init(int currentScore, int bestScore, int currentFloor, int bestFloor, Action<> goHomeFunc,
                               Action<> continueFunc) {
  isContinueSuccess = false;
  // The climb ends when the hero falls. The party has fallen only when an ally came along and is down as well; her
  // health is the one that the run wrote after the last blow.
  const auto& saves = LocalModelLoader::Instance();
  const bool partyFell =
      saves.Field()->FieldParty()->TryGetAlly() != nullptr && saves.ComebackField()->AllyHpRatio() <= 0;
  titleText->GetComponent<LocalizeTextId>()->SetTextId(partyFell ? TextId::PartyHasFallen : TextId::HeroHasFallen);
  TMPNonAllocUtil::SetCharNonAlloc(*currentScoreText, currentScore);
  TMPNonAllocUtil::SetCharNonAlloc(*bestScoreText, bestScore);
  TMPNonAllocUtil::SetCharNonAlloc(*currentFloorText, currentFloor);
  TMPNonAllocUtil::SetCharNonAlloc(*bestFloorText, bestFloor);
  floorCount = currentFloor;
  goHomeCallback = std::move(goHomeFunc);
  continueCallback = std::move(continueFunc);
  RegisterClickFunction(goHomeButton, [this] { OnGoHomeClicked(); });
  RegisterClickFunction(continueButton, [this] { OnContinueClicked(); });
  goHomeDialog.Create(UIManager::Instance()->BaseContainer(), UIManager::OnTop);

  UpdateGemInfo();
  UpdateTicketInfo();
  // The currency is settled here, for as long as the window is open. OnContinueClicked charges by
  // this same flag, so what is charged agrees with the texts on show.
  isShowingTicketTexts = PriceIn(ConsumeCurrencyType::BattleContinueTicket).IsAffordable();
  ticketTexts->SetActive(isShowingTicketTexts);
  gemTexts->SetActive(!isShowingTicketTexts);

  // Presses are ignored until the opening animation has completed.
  canClick = false;
  inAnimationSequence->RegisterCompletedCallback(Bind([this] { canClick = true; }));
  inAnimationSequence->DOPlay();
  UIControlBase::Init();

  backend::WakeUpForwardedTitle();
  // A saved payment at this point means that a charge may have gone through without its answer
  // arriving, so the server is asked before the player can pay again.
  if (LocalModelLoader::Instance().ComebackField()->HasServerContinueState() && !continueExecution.IsRunning()) {
    StartRoutine(continueExecution = RecoverPayment());
  }
}

void FieldContinueWindow::ButtonEventClear() {
  inAnimationSequence->DOKill();
  outAnimationSequence->DOKill();
  goHomeDialog.Destroy();
  CloseGoShopWindow();
  UIControlBase::ButtonEventClear();
}

void FieldContinueWindow::UpdateGemInfo() {
  ShowPrice(PriceIn(ConsumeCurrencyType::BattleContinueJem), *explainGemText, *gemPossession);
}

void FieldContinueWindow::UpdateTicketInfo() {
  ShowPrice(PriceIn(ConsumeCurrencyType::BattleContinueTicket), *explainTicketText, *ticketPossession);
}

void FieldContinueWindow::RunContinueFunction() {
  // The exchange sets the flag and tests its old value in one step, so a second call leaves before
  // it can count another continue or play the closing again.
  if (std::exchange(isContinueSuccess, true)) return;
  const auto achievement = LocalModelLoader::Instance().Achievement();
  achievement->CountUpContinueCount(1);

  inAnimationSequence->DOKill();
  // The server's record is the only proof of the payment until the revival has been saved.
  outAnimationSequence->RegisterCompletedCallback([revive = continueCallback] {
    revive();
    backend::AskUnchecked<backend::PlayFabExecuteReleasePlayerStateCommand>(
        backend::ReleasePlayerState::BattleContinue);
  });
  outAnimationSequence->DOPlay();

  const auto rules = MasterLoader::LoadGameParameter();
  backend::AnalyticsSender::SendServer(backend::AnalyticsSender::InputContinue{
      achievement->ContinueCount(), rules->amountOfTicketForContinue, rules->amountOfGemForContinue, floorCount});
}

void FieldContinueWindow::CloseGoShopWindow() {
  if (!goShopWindow) return;
  goShopWindow->ButtonEventClear();
  // The member is cleared as the widget is handed over for destruction, so a further call stops at
  // the check above.
  UIManager::Instance()->DestroyUIWidget(std::exchange(goShopWindow, nullptr));
}

void FieldContinueWindow::OnGoHomeClicked() {
  if (!AcceptsButtons()) return;
  goHomeDialog.Ask(Bind([this] {
    goHomeCallback.Take()();
    // Presses are shut off only after a confirmed answer; a player who declines the dialog can
    // still choose either button.
    canClick = false;
  }));
}

void FieldContinueWindow::OnContinueClicked() {
  if (!AcceptsButtons()) return;
  using enum ConsumeCurrencyType;
  // Only gems are checked at the press, because the ticket offer is shown only when Init found
  // enough tickets. Too few gems lead to the shop window and start no payment.
  if (!isShowingTicketTexts && !PriceIn(BattleContinueJem).IsAffordable()) return OpenGoShopWindow();
  StartRoutine(continueExecution = Pay(isShowingTicketTexts ? BattleContinueTicket : BattleContinueJem));
}

void FieldContinueWindow::OpenGoShopWindow() {
  const auto onBought = [this] {
    UpdateGemInfo();
    CloseGoShopWindow();
  };
  goShopWindow = UIManager::Instance()->CreateUIWidget<FieldGoShopWindow>();
  goShopWindow->Init(Bind(onBought), Bind(&FieldContinueWindow::CloseGoShopWindow));
}

Routine FieldContinueWindow::CheckServer(Pending<bool> isConnected) {
  using namespace backend;
  const auto reply = co_await Ask<PlayFabRefreshUserDataAndInventoryCommand>(RefreshType::All);
  // The caller learns whether the server answered before any payment is granted. That keeps an
  // unreachable server apart from one that simply has no matching record.
  isConnected(reply.IsSuccess());
  if (!reply.IsSuccess()) co_return;
  const auto payment = reply.ReadOnlyRecord<BattleContinueState>(PlayerData::BATTLE_CONTINUE_STATE);
  if (payment && IsExpected(*payment)) RunContinueFunction();
}

Routine FieldContinueWindow::RecoverPayment() {
  const Pending<bool> isConnected;
  co_await CheckServer(isConnected);
  if (!isConnected.Value()) co_return;
  UpdateGemInfo();
  UpdateTicketInfo();
}

Routine FieldContinueWindow::Pay(ConsumeCurrencyType currency) {
  const Pending<bool> isConnected;
  co_await CheckServer(isConnected);
  // Charging is right only when the check got through and granted nothing. If the server could not
  // be reached, an earlier charge cannot be ruled out, and a new one might make the player pay
  // twice.
  if (isContinueSuccess || !isConnected.Value()) co_return;

  const auto comeback = LocalModelLoader::Instance().ComebackField();
  // The balance is worked out after the refresh and saved before the charge. With 300 gems and a
  // cost of 100 the save holds 200, the figure that IsExpected later looks for. Were it saved
  // after the charge, a crash in between would leave a payment that nothing could recognise.
  comeback->SetServerContinueState(static_cast<int>(currency), PriceIn(currency).Left());
  comeback->Save();
  const auto reply = co_await backend::Ask<backend::PlayFabExecuteConsumeCurrencyCommand>(currency);
  // A failed reply grants nothing, but the saved balance stays, so the next CheckServer can still
  // find a charge whose answer was lost.
  if (reply.IsSuccess()) RunContinueFunction();
}

}  // namespace ui
