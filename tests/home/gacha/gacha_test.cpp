/*
 * Draws from the gacha against the back end and checks what is paid, what is granted and what the
 * reveal shows. Most of the flow runs by scripted taps from the gacha screen through the
 * confirmation to the production, while the price check, the conversion of results and the single
 * windows are also called directly. CommunicationLocalStorage holds the balances that the client
 * believes in, and ReceiveGachaList in the saves records the prizes. Tests that need more than a
 * new player's means open the welcome gift before they go to the gacha screen.
 */
#include "backend/commands/command_test.h"
#include "backend/commands/function_commands.h"
#include "backend/commands/inventory_commands.h"
#include "backend/commands/queue/communication_manager.h"
#include "backend/commands/state/communication_local_storage.h"
#include "engine/ui/text.h"
#include "home/gacha/gacha_grants.h"
#include "home/gacha/gacha_production.h"
#include "home/gacha/gacha_screen.h"
#include "home/gacha/pop_gacha_draw_confirm_window.h"
#include "home/gacha/pop_window_gacha_probability.h"
#include "home/home_test.h"
#include "support/rows.h"
#include "ui/dialogs/ui_pop_window.h"

namespace test {
namespace {

using namespace home;

using Gacha = HomeTest;

TEST_F(Gacha, GrantsKnownPrizesOnly) {
  EnterHome();
  const auto pieces = [] { return Saves().CollectiveEquipBox()->CollectiveEquipList().size(); };
  const auto before = pieces();
  // An id without a prize is passed over without an exception. The id 2211 does grant: one more
  // piece in the box, and 21102 counted once in the history.
  GrantGachaItemByMasterTableId(999999);
  EXPECT_EQ(pieces(), before);
  GrantGachaItemByMasterTableId(2211);
  EXPECT_EQ(pieces(), before + 1);
  EXPECT_EQ(Saves().Achievement()->GetCountEquipmentHistory(21102), 1);
}

TEST_F(Gacha, ADrawIsPaidAndRecordedBeforeItsReveal) {
  EnterHome();
  GoTo(HomeScreenType::Gacha);
  Play("tap Gems\nwait 0.6\ntap Yes\nuntil GachaProduction");
  // Checked as soon as the production appears, before any of it has been tapped through: a player
  // who quits during the reveal has already paid and has the prize recorded.
  EXPECT_EQ(CommunicationLocalStorage::Instance().PaidAmount(), 200);
  EXPECT_EQ(Saves().ServerManages()->ReceiveGachaList().size(), 1u);
  Play("tap-until GachaProduction/Back\ntap GachaProduction/Back\nuntil FooterPanel/Home");
}

/// The reply of a draw that the back end has charged for comes too late, time and again.
TEST_F(Gacha, ARetriedDrawIsPaidAndGrantedOnce) {
  EnterHome();
  GoTo(HomeScreenType::Gacha);
  auto& service = platform::PlayFabClientAPI::Settings();
  backend::Relay relay(service.address);
  // The client now talks to the relay, which can hold replies back. The real address is kept so
  // that it can be put back at the end.
  const std::string serverAddress = std::exchange(service.address, relay.Address());
  // With one second of silence allowed, each held reply soon counts as lost.
  const int silenceSeconds = std::exchange(service.silenceSeconds, 1);
  constexpr int Retries = 3;
  // One more than Retries, since the first attempt is spoiled as well: four held replies in all.
  for (int i = 0; i <= Retries; ++i) relay.Spoil("ExecuteFunction/ExecuteGacha", backend::Fault::Held);

  const auto queue = backend::CommunicationManager::Instance();
  long draws = 0;
  // TakeCalls hands over what came since it was last asked, so the counts are summed up. The
  // polling below relies on that.
  const auto Draws = [&] { return draws += std::ranges::count(relay.TakeCalls(), "ExecuteFunction"); };
  Play("tap Gems\nwait 0.6\ntap Yes\nuntil PopCommonErrorWindow 10");
  Play("expect Description The result is not known yet.*\nexpect Right Retry\nwait 1\nshot unknown-en.png");
  for (int i = 1; i <= Retries; ++i) {
    // The language changes before the last retry, so the window which that retry brings up is the
    // one in Japanese.
    if (i == Retries) Saves().GameSettings()->ChangeLocalizeMode(data::LocalizeMode::Japanease);
    Play("tap Right");
    // The error window alone could still be the one just tapped. The count shows that the retry
    // has gone out: two calls after the first, four after the third.
    RunUntil([&] { return Draws() == 1 + i && queue->IsDisplayErrorWindow(); });
  }
  Play("expect Description 結果がまだ確認できていません。*\nwait 1\nshot unknown-ja.png");
  Saves().GameSettings()->ChangeLocalizeMode(data::LocalizeMode::English);

  // The next answer is in time.
  service.silenceSeconds = silenceSeconds;
  Play("tap Right\nuntil GachaProduction 30");
  // The four late replies arrive after the draw has succeeded, and must neither grant a second
  // prize nor change the balance.
  relay.ReleaseHeld();
  // Five calls: the first attempt, three retries without an answer in time, and the one that was
  // answered.
  EXPECT_EQ(Draws(), Retries + 2);
  EXPECT_EQ(CommunicationLocalStorage::Instance().PaidAmount(), 200);
  EXPECT_EQ(Saves().ServerManages()->ReceiveGachaList().size(), 1u);
  Play("tap-until GachaProduction/Back\ntap GachaProduction/Back\nuntil FooterPanel/Home");
  service.address = serverAddress;

  // The checks above read the client's own records. This asks the server itself, by its real
  // address, whether it charged once.
  const auto inventory = platform::PlayFabClientAPI::Call(GetUserInventoryRequest());
  RunUntil([&] { return inventory.IsFilled(); });
  EXPECT_EQ(inventory.Value().result.value().VirtualCurrency.at("JM"), 200);
}

// Takes the first message of the box and receives its gift. The second request needs the id from
// the first reply, so they run one after the other, and at() throws if the box is empty.
Routine OpenWelcomeGift() {
  const auto box = co_await Ask<PlayFabGetMessageBoxCommand>();
  co_await Ask<PlayFabExecuteReceiveGiftMessageCommand>(box.itemList.at(0).itemInstanceId);
}

TEST_F(Gacha, TicketsReplaceGemsAndPayForDrawingAgain) {
  EnterHome();
  Finish(OpenWelcomeGift());
  GoTo(HomeScreenType::Gacha);
  Play("tap Tickets\nwait 0.6\ntap Yes\nuntil AgainTickets 30\ntap AgainTickets\nwait 0.6\ntap Yes");
  Play("until Runes\nuntil AgainTickets 30\nexpect AgainTickets/Holding/Have 1");
  EXPECT_EQ(Saves().ServerManages()->ReceiveGachaList().size(), 2u);
}

// Held tickets take the gem button's place, so a player with too few for the ten-draw is sent to the single draws.
TEST_F(Gacha, AFewTicketsAreSpentOnSingleDrawsBeforeGemsPay) {
  EnterHome();
  auto& mirror = CommunicationLocalStorage::Instance();
  // The balances are set in the mirror alone, so what follows shows how the client decides before
  // it asks the server.
  mirror.SetGachaTicket(2);
  mirror.SetPaidAmount(2000);
  GoTo(HomeScreenType::Gacha);
  Play("expect TicketsFirst While you hold tickets, only tickets pay: use a few on single draws.");
  // Gacha 2 is the draw of ten. Two tickets do not cover it, and the panel answers with a message
  // where the confirmation would come.
  Home().GetScreen<GachaScreen>().Panel()->OnGachaStart(2, MasterGachaConsumeType::Ticket);
  Play(
      "expect PopCommonWindow *Tickets for this draw. You have 2.*\n"
      "expect PopCommonWindow *spend them on single draws, and gems pay once none are left.\n"
      "shot few-tickets.png\ntap Buttons/Ok\nuntil-gone PopCommonWindow");
  Home().GetScreen<GachaScreen>().Panel()->OnGachaStart(2, MasterGachaConsumeType::Point);
  Play("expect PopCommonWindow *Login bonuses bring more.");
  // Neither refusal has fallen back on the gems, although there were plenty.
  EXPECT_EQ(mirror.PaidAmount(), 2000);
}

TEST_F(Gacha, ATenfoldDrawGrantsTen) {
  EnterHome();
  Finish(OpenWelcomeGift());
  GoTo(HomeScreenType::Gacha);
  Home().GetScreen<GachaScreen>().Panel()->OnGachaStart(2, MasterGachaConsumeType::Jem);
  Play("wait 0.6\ntap Yes\ntap Skip\nwait 1\nshot ten.png\nwait 1\nexpect AgainGems/Holding/Have 1000");
  EXPECT_EQ(Saves().ServerManages()->ReceiveGachaList().size(), 10u);
}

TEST_F(Gacha, EachKindOfPrizeHasItsStatusAndSkipEndsOnTheGrid) {
  EnterHome();
  const auto widgets = UIManager::Instance();
  // The prizes are made by hand, so no draw is needed. The first takes the points from 5 to 25,
  // the second rises from rarity 3 to 4, the third is new, and 999999 has no prize behind it and
  // must not stop the show. The script waits for the statuses in this order, so a change here
  // needs one there.
  widgets->CreateUIWidget<GachaProduction>(widgets->FrontContainer())
      ->Init(2, MasterGachaConsumeType::Jem,
             {{201, 7, 7, true, false, 5, 25}, {202, 3, 4}, {203, 1, 1, false, true}, {999999}, {2515, 5}, {2211, 2}},
             nullptr, nullptr);
  Play(
      "until PointStatus/Total/After 20\nexpect PointStatus/Total/After 25\nshot points.png\n"
      "until RiseStatus/Attack/After 20\nwait 0.2\nshot rise.png\nuntil HeroStatus 20\nuntil EquipStatus 20\nwait "
      "1\nshot piece.png\n"
      "tap Skip\nuntil Grid\nwait 1\nshot grid.png\nhold Grid/GachaResultIcon/Prize/UIIcon 1\nuntil DetailHeroPanel");
}

TEST_F(Gacha, EachHeroOfADrawRisesFromTheLastAndItsPointsRunOnFromTheHeroBefore) {
  EnterHome();
  const auto hero = [](int afterRarity, int exchangePoint) {
    return GachaResult{.gachaResultHitItem = {.prizeType = 1}, .gachaResultUpdated = {afterRarity, exchangePoint}};
  };
  const std::vector<GachaResult> results = {
      hero(7, 20), {.gachaResultHitItem = {.prizeType = 2}}, hero(7, 30), hero(3, 0), hero(2, 0), hero(1, 0),
      hero(7, 5),
  };
  // From 100 points, 20 make 120, the next hero's 30 make 150 and the last one's 5 make 155. A
  // hero without points repeats the total, and the prize of type 2 stays at zero without breaking
  // the run. The rarity before is one less than after, except at rarity 1, which is a new hero
  // with 1 on both sides.
  const struct {
    int beforeRarity, afterRarity;
    bool rarityMax, isNew;
    int beforePoint, afterPoint;
  } expected[] = {
      {6, 7, true, false, 100, 120},  {0, 0, false, false, 0, 0},     {6, 7, true, false, 120, 150},
      {2, 3, false, false, 150, 150}, {1, 2, false, false, 150, 150}, {1, 1, false, true, 150, 150},
      {6, 7, true, false, 150, 155},
  };
  const auto prizes = GachaScreen::Receive(results, /*gachaPoint=*/100);
  // Ends the test on a mismatch, since the loop below would otherwise read past the end of
  // expected.
  ASSERT_EQ(prizes.size(), std::size(expected));
  for (std::size_t i = 0; i < prizes.size(); ++i) {
    const auto& p = prizes[i];
    const auto& e = expected[i];
    EXPECT_EQ(std::tie(p.beforeRarity, p.afterRarity, p.rarityMax, p.isNew, p.beforeGachaPoint, p.afterGachaPoint),
              std::tie(e.beforeRarity, e.afterRarity, e.rarityMax, e.isNew, e.beforePoint, e.afterPoint))
        << "prize " << i;
  }
}

TEST_F(Gacha, EachWayOfPayingNeedsAtLeastItsOwnPriceOfItsOwnCurrency) {
  using enum MasterGachaConsumeType;
  constexpr int GachaId = 77;
  // Three different prices, so that a way which looks at another's price is found out.
  test::AddRow<MasterGacha>(GachaId, R"({"paidConsumeCost": 30, "ticketConsumeCost": 2, "moneyConsumeCost": 500})");
  auto& mirror = CommunicationLocalStorage::Instance();
  // Each way is tried with its exact price, one less and one more. In the short cases the other
  // two balances are plentiful: 29 gems must fail despite 99 tickets and 9999 points.
  const struct {
    MasterGachaConsumeType way;
    int gems, tickets, points;
    bool canDraw;
  } cases[] = {
      {Jem, 30, 0, 0, true},    {Jem, 29, 99, 9999, false},   {Jem, 31, 0, 0, true},
      {Ticket, 0, 2, 0, true},  {Ticket, 99, 1, 9999, false}, {Ticket, 0, 3, 0, true},
      {Point, 0, 0, 500, true}, {Point, 99, 99, 499, false},  {Point, 0, 0, 501, true},
  };
  for (const auto& c : cases) {
    mirror.SetPaidAmount(c.gems);
    mirror.SetGachaTicket(c.tickets);
    mirror.SetGachaPoint(c.points);
    EXPECT_EQ(HomeGachaPanel::CheckGachaCost(GachaId, c.way), c.canDraw)
        << static_cast<int>(c.way) << ": " << c.gems << " gems, " << c.tickets << " tickets, " << c.points << " points";
  }
}

TEST_F(Gacha, TheDrawConfirmationShowsWhatWouldBeLeftAndABalanceBelowZeroInRed) {
  EnterHome();
  const auto window = UIPopWindow::GachaDrawConfirmInstance();
  const auto number = [&window](std::string_view name) {
    return window->GetNode().FindDescendant(name)->GetComponent<engine::Text>();
  };
  // Read before the first start of the window, while the number still has its own colour. Were
  // that red too, the colour checks below would prove nothing.
  const engine::Color gold = number("After")->GetColor(), red{1, 0, 0, 1};
  ASSERT_NE(gold, red);
  // Its window has no shortage label, so a balance below zero shows as itself: "1" would read as one left.
  const struct {
    int after;
    const char* shown;
    engine::Color color;
  } cases[] = {{-1, "-1", red}, {0, "0", gold}, {1, "1", gold}, {-1, "-1", red}, {-250, "-250", red}};
  // The window is started anew without being closed, so the order counts: 0 must bring the gold
  // back after red, and the second -1 must turn it red again.
  for (const auto& c : cases) {
    window->StartYesNoWindow("Draw?", "Draw", 5, c.after, nullptr);
    EXPECT_EQ(number("Before")->GetText(), "5") << c.after;
    EXPECT_EQ(number("After")->GetText(), c.shown) << c.after;
    EXPECT_EQ(number("After")->GetColor(), c.color) << c.after;
  }
  window->CloseWindow();
  Play("wait 1");
}

TEST_F(Gacha, TheRatesWindowIsNoTallerThanItsPrizesNeed) {
  EnterHome();
  const auto window = UIPopWindow::GachaProbabilityInstance();
  const auto height = [&window](std::string_view part) { return window->GetNode().Find(part)->GetRect()->Size().y; };
  // Opens the window with one line for each prize and answers the height of its frame, after
  // checking that the list fits its viewport without scrolling. The half unit allows for rounding.
  const auto open = [&](int prizes) {
    std::string lines;
    for (int i = 0; i < prizes; ++i) lines += "Rowan\n";
    window->StartWindow(lines, lines, lines, "Rates");
    Play("wait 1");
    const float frame = height("Window/Frame");
    EXPECT_LE(height("Window/Frame/Prizes/Viewport/Content"), height("Window/Frame/Prizes/Viewport") + 0.5f) << prizes;
    window->CloseWindow();
    Play("wait 1");
    return frame;
  };

  // This way of opening gives the height that serves below as the upper limit.
  window->StartWindow(0);
  const float tallest = height("Window/Frame");
  window->CloseWindow();
  Play("wait 1");
  const float three = open(3), six = open(6);
  EXPECT_LT(three, six);
  EXPECT_LT(six, tallest);

  std::string many;
  // Sixty lines would need more than the limit, so the frame stops growing there.
  for (int i = 0; i < 60; ++i) many += "Rowan\n";
  window->StartWindow(many, many, many, "Rates");
  EXPECT_EQ(height("Window/Frame"), tallest);
}

}  // namespace
}  // namespace test
