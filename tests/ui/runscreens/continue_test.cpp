/*
 * Tests the window that lets a fallen hero go on for a ticket or for gems, against the backend's
 * own balances. Open shows the window with two callbacks: one counts trips home, the other
 * revives. Reviving clears the saved payment state and destroys the window, so a test learns of it
 * by waiting for the window's Ref to turn false. Where nothing is granted, the test has to take
 * the window down itself.
 */
#include <fmt/format.h>

#include "backend/commands/function_commands.h"
#include "backend/commands/inventory_commands.h"
#include "backend/commands/queue/communication_manager.h"
#include "backend/commands/refresh_command.h"
#include "backend/commands/state/communication_local_storage.h"
#include "data/save/models.h"
#include "ui/runscreens/menus/field_continue_window.h"
#include "ui/runscreens/run_screen_test.h"

namespace backend {
namespace {

class Continue : public RunScreenTest {
 protected:
  static constexpr auto Ticket = ConsumeCurrencyType::BattleContinueTicket;

  Continue() { MasterVersion::SetMasterVersion("1.0.0"); }

  // Runs the stage until the answer is there, so that the commands of a test follow strictly one
  // after another.
  template <class Command, class... Args>
  typename Command::Response Call(Args... args) {
    const auto answer = Ask<Command>(args...);
    RunUntil([&] { return answer.IsFilled(); });
    return answer.Value();
  }
  void TakeWelcomeGift() {
    // The inner call runs first and fetches the message box, whose first item is the gift with the
    // tickets. An empty box makes at(0) throw here instead of letting the test go on without
    // tickets.
    Call<PlayFabExecuteReceiveGiftMessageCommand>(Call<PlayFabGetMessageBoxCommand>().itemList.at(0).itemInstanceId);
  }
  /// Also brings the mirror up to date.
  bool HasPaymentRecord() {
    // Reads the record from the freshly fetched player data, so the result is the server's view
    // and not that of the local save.
    return Call<PlayFabRefreshUserDataAndInventoryCommand>(RefreshType::All)
        .ReadOnlyValue(PlayerData::BATTLE_CONTINUE_STATE)
        .has_value();
  }

  void Open() {
    window = Make<FieldContinueWindow>();
    window->Init(
        120, 900, 2, 7, [this] { ++homecomings; }, [this] { Revive(); });
  }
  void Revive() {
    // A command running at this point could remove the record while the hero is still down, and a
    // crash would then lose the payment.
    EXPECT_FALSE(CommunicationManager::Instance()->IsExecuting()) << "the record must outlast the revival";
    ++revivals;
    // A state left in the save would make the next window look for a payment to grant instead of
    // asking for a new one.
    comeback->ResetServerContinueState();
    window->ButtonEventClear();
    UIManager::Instance()->DestroyUIWidget(window);
  }
  void AwaitRevival() {
    RunUntil([this] { return !window; });
  }

  // The local copy of the balances; it follows the server through commands, but a test may also
  // set it directly.
  CommunicationLocalStorage& mirror = CommunicationLocalStorage::Instance();
  std::shared_ptr<LocalComebackField> comeback = LocalModelLoader::Instance().ComebackField();
  Ref<FieldContinueWindow> window;
  int revivals = 0, homecomings = 0;
};

TEST_F(Continue, TakesTicketsToTheLastAndThenGems) {
  TakeWelcomeGift();
  const int gems = mirror.PaidAmount();
  // Counts down to 0 inclusive, and the round at 0 pays with gems. Two tickets, for example, give
  // three rounds, which leave 1, 0 and 0 tickets, and the last one costs 50 gems.
  for (int tickets = mirror.ContinueTicket(); tickets >= 0; --tickets) {
    Open();
    Play(tickets > 0 ? "expect Tickets/Price Spend 1 continue ticket*" : "expect Gems/Price Spend 50 gems*");
    Play("tap Continue");
    AwaitRevival();
    // Has to come before the balances are compared, because it also refreshes the mirror.
    EXPECT_FALSE(HasPaymentRecord());
    EXPECT_EQ(mirror.ContinueTicket(), std::max(tickets - 1, 0));
    EXPECT_EQ(mirror.PaidAmount(), tickets > 0 ? gems : gems - 50);
  }
  // One continue is counted for each round, whichever way it was paid.
  EXPECT_EQ(LocalModelLoader::Instance().Achievement()->ContinueCount(), revivals);
}

TEST_F(Continue, AChargeWhoseAnswerWasLostIsGrantedWithoutAnother) {
  TakeWelcomeGift();
  const int left = mirror.ContinueTicket() - 1;
  // Charges a ticket behind the window's back: the server now holds a record of the payment, and
  // no revival has followed.
  Call<PlayFabExecuteConsumeCurrencyCommand>(Ticket);

  // The saved state names the currency and the balance expected after the charge. If 3 tickets
  // became 2, a state that says 3 does not match the record and grants nothing, while one that
  // says 2 does.
  comeback->SetServerContinueState(static_cast<int>(Ticket), left + 1);
  Open();
  RunUntil([] { return !CommunicationManager::Instance()->IsExecuting(); });
  RunSeconds(1);
  ASSERT_EQ(revivals, 0) << "that is the record of another payment";
  window->ButtonEventClear();
  UIManager::Instance()->DestroyUIWidget(window);

  comeback->SetServerContinueState(static_cast<int>(Ticket), left);
  Open();
  AwaitRevival();
  EXPECT_EQ(revivals, 1);
  EXPECT_FALSE(HasPaymentRecord());
  // Still the balance after the first charge, so the revival has cost no second ticket.
  EXPECT_EQ(mirror.ContinueTicket(), left);
}

TEST_F(Continue, BothButtonsAreDeadOnceItIsGranted) {
  TakeWelcomeGift();
  for (const char* button : {"Continue", "GoHome"}) {
    Open();
    RunSeconds(0.5f);
    // Grants the continue directly; the window stays up for a moment, and that is when the taps
    // must do nothing.
    window->RunContinueFunction();
    // Taps without waiting for the window to come to rest, since it goes away with the revival.
    TapAtOnce(button);
    RunFrames(2);
    EXPECT_FALSE(CommunicationManager::Instance()->IsExecuting());
    EXPECT_FALSE(Shows("PopCommonWindow"));
    AwaitRevival();
    // Lets the commands that follow the revival finish before the next round opens a window.
    RunUntil([] { return !CommunicationManager::Instance()->IsExecuting(); });
  }
}

// The first climb, from the title, is the hero's alone: the ally joins at home, in the party formation. A hero who
// falls beside an ally still standing has fallen alone too.
TEST_F(Continue, SaysWhetherAPartyOrAHeroAloneHasFallen) {
  const auto ally = LocalModelLoader::Instance().Field()->FieldParty()->ally;
  // An id of 0 means that there is no ally. With ally 3, a life of 0 is a party's fall, but 0.001
  // is not, so the value must not be rounded before it is compared.
  const struct {
    int allyId;
    float allyHp;
    const char* title;
  } cases[] = {{0, 1, "You Have Fallen"},
               {3, 0, "Your Party Has Fallen"},
               {3, 0.001f, "You Have Fallen"},
               {3, 1, "You Have Fallen"}};
  for (const auto& [allyId, allyHp, title] : cases) {
    ally->masterAllyId = allyId;
    comeback->StorePartyHp(0, allyHp);
    Open();
    Play(fmt::format("expect FieldContinueWindow/Frame/Ribbon/Title {}", title));
    window->ButtonEventClear();
    UIManager::Instance()->DestroyUIWidget(window);
    RunFrames(2);
  }
}

TEST_F(Continue, AShortPlayerIsToldWhatIsMissingAndNeverABalanceBelowZero) {
  // The price is 50 gems: 49 fall short by 1, and 50 are just enough and leave 0. A null text
  // means that this part must be hidden, so each case shows either the balance afterwards or the
  // shortage.
  const struct {
    int gems;
    const char* after;
    const char* shortage;
  } cases[] = {{0, nullptr, "Need 50 more"}, {49, nullptr, "Need 1 more"}, {50, "0", nullptr}, {51, "1", nullptr}};
  for (const auto& c : cases) {
    mirror.SetPaidAmount(c.gems);
    Open();
    RunSeconds(1);
    EXPECT_EQ(TextOf("Gems/Held/Before"), std::to_string(c.gems)) << c.gems;
    EXPECT_EQ(Shows("Gems/Held/After"), c.after != nullptr) << c.gems;
    EXPECT_EQ(Shows("Gems/Held/Arrow"), c.after != nullptr) << c.gems;
    // The check for null comes first because a std::string must not be compared with a null
    // pointer.
    if (c.after) EXPECT_EQ(TextOf("Gems/Held/After"), c.after) << c.gems;
    EXPECT_EQ(Shows("Gems/Held/Short"), c.shortage != nullptr) << c.gems;
    if (c.shortage) EXPECT_EQ(TextOf("Gems/Held/Short"), c.shortage) << c.gems;
    window->ButtonEventClear();
    UIManager::Instance()->DestroyUIWidget(window);
    RunFrames(2);
  }
}

TEST_F(Continue, APlayerShortOfGemsIsOfferedTheShopAndMayStillGoHome) {
  // Without the welcome gift there is no ticket to spend, and 49 gems miss the price by one, so
  // Continue opens the way to the shop.
  mirror.SetPaidAmount(49);
  Open();
  Play("tap Continue\n tap FieldGoShopWindow/Frame/Back\n until-gone FieldGoShopWindow");
  Play("tap Continue\n wait 1\n tap FieldGoShopWindow/Frame/Shop\n tap HomeShopPanel/Heading/Back");
  Play("until-gone FieldGoShopWindow");
  Play("tap GoHome\n tap Yes");
  EXPECT_EQ(homecomings, 1);
  // Nothing was paid, so no state may remain that a later window could take for a lost payment.
  EXPECT_FALSE(comeback->HasServerContinueState());
}

}  // namespace
}  // namespace backend
