#include <fmt/format.h>

#include "backend/commands/command_test.h"
#include "backend/commands/function_commands.h"
#include "backend/commands/inventory_commands.h"
#include "backend/commands/login/login_command.h"
#include "backend/commands/login/meta_command.h"
#include "backend/commands/migration_commands.h"
#include "backend/commands/refresh_command.h"
#include "backend/commands/service_commands.h"
#include "protocol/store_receipt.h"

namespace backend {
namespace {

using RetryType = CommunicationManager::RetryType;

/// A rich player with a gift, a draw's prize and another player's transfer code at hand, so that every call has
/// something to act on.
class BadReplies : public CommandTest {
 public:
  using CommandTest::Await;
  using CommandTest::mirror;
  using CommandTest::saves;

  BadReplies() {
    LogIn();
    saves.Save();
    Await(Ask<PlayFabExecuteClearMissionCommand>(std::vector{RichMission}));
    giftId = server.Give(saves.Player()->PlayerId(), "hero");
    Await(Ask<PlayFabExecuteGachaCommand>(1, 1));
    prizeId = Await(Ask<PlayFabGetYetReceivedGachaCommand>()).itemList.at(0).itemInstanceId;
    transferCode = source.OpenTransfer();
    richGems = Gems();
  }

  /// Sends the command as the game does, and answers the code of the error window that it ends in: 200 when it
  /// succeeded without one, 0 when it did neither.
  int Outcome(const std::shared_ptr<ICommand>& command) {
    queue->Send(command);
    const auto hasEnded = [this] { return queue->IsDisplayErrorWindow() || !queue->IsExecuting(); };
    if (!RunUntil(hasEnded, 2 * Relay::StallTime.count())) return 0;
    return queue->IsDisplayErrorWindow() ? command->GetErrorCode() : 200;
  }

  GetUserInventoryResult Inventory() { return Await(PlayFabClientAPI::Call(GetUserInventoryRequest())).result.value(); }
  int Gems() { return Inventory().VirtualCurrency.at("JM"); }
  long CountItems(std::string_view itemId) {
    return std::ranges::count(Inventory().Inventory, itemId, &ItemInstance::ItemId);
  }

  static constexpr int RichMission = 5;

  const test::Client source{server.Address()};
  std::string giftId, prizeId, transferCode;
  int startGems = 0;
  long startPrizes = 1;
  int richGems = 0;
  StoreReceipt receipt;
  std::shared_ptr<ICommand> continuePayment;
};

/// One operation as the game sends it. `prepare` readies one round, `make` gives the command for each try, and
/// `check` states what must then hold, however often the call reached the server.
struct Call {
  const char* operation;
  std::function<std::shared_ptr<ICommand>(BadReplies&)> make;
  std::function<void(BadReplies&)> prepare = nullptr;
  std::function<void(BadReplies&)> check = nullptr;
};

template <class Command, class... Args>
std::shared_ptr<ICommand> Made(Args... args) {
  return std::make_shared<Command>(std::move(args)..., nullptr);
}

/// The form whose caller takes any failure as the end, with no window.
template <class Command, class... Args>
std::shared_ptr<ICommand> MadeUnchecked(Args... args) {
  return Command::CreateUncheckedErrorCommand(std::move(args)..., nullptr);
}

void KeepGems(BadReplies& t) { t.startGems = t.Gems(); }
void LogOut(BadReplies&) { PlayFabClientAPI::ForgetAllCredentials(); }
void ExpectLoggedIn(BadReplies&) { EXPECT_TRUE(PlayFabClientAPI::IsClientLoggedIn()); }

const Call Calls[] = {
    {"LoginWithAndroidDeviceID", [](BadReplies&) { return Made<PlayFabLoginCommand>(); }, LogOut, ExpectLoggedIn},
    {"AddGenericID", [](BadReplies&) { return Made<PlayFabLoginCommand>(); },
     [](BadReplies& t) {
       LogOut(t);
       t.saves.Player()->SetPlayerGuid("");
     },
     ExpectLoggedIn},
    {"GetTitleData", [](BadReplies&) { return PlayFabGetMetaCommand::CreateGetMetaAndStateCheckCommand(); }},
    {"GetUserReadOnlyData",
     [](BadReplies&) { return Made<PlayFabRefreshUserDataAndInventoryCommand>(RefreshType::ReadUserDataOnly); },
     [](BadReplies& t) { t.mirror.SetHaveCharacterList({}); },
     [](BadReplies& t) { EXPECT_FALSE(t.mirror.HaveCharacterList().empty()); }},
    {"GetUserInventory",
     [](BadReplies&) { return Made<PlayFabRefreshUserDataAndInventoryCommand>(RefreshType::InventoryOnly); },
     [](BadReplies& t) { t.mirror.SetPaidAmount(0); },
     [](BadReplies& t) { EXPECT_EQ(t.mirror.PaidAmount(), t.Gems()); }},
    {"GetCatalogItems", [](BadReplies&) { return Made<PlayFabGetCatalogItemsCommand>(); }},
    {"GetContentDownloadUrl",
     [](BadReplies&) {
       return Made<PlayFabGetContentDownloadUrlCommand>(std::string("remote/1-0-0/catalog.hash"), true);
     }},
    // A prize that stays is granted once at the next start.
    {"ConsumeItem", [](BadReplies& t) { return MadeUnchecked<PlayFabConsumeInventoryCommand>(t.prizeId); }},
    {"ValidateGooglePlayPurchase",
     [](BadReplies& t) {
       return Made<PlayFabValidateGooglePlayPurchaseCommand>(std::string("JPY"), 12000u, t.receipt.json,
                                                             t.receipt.signature);
     },
     [](BadReplies& t) {
       KeepGems(t);
       t.receipt = StoreReceipt::Sign({.orderId = "order" + std::to_string(t.startGems), .productId = "gems"},
                                      test::TestServer::StoreKey);
     },
     [](BadReplies& t) { EXPECT_EQ(t.Gems(), t.startGems + 120); }},
    {"UpdateUserData", [](BadReplies&) { return Made<PlayFabUploadMigrationDataCommand>(); }},
    {"GetUserData",
     [](BadReplies& t) { return Made<PlayFabExecuteReceiveMigrationCommand>(t.transferCode, std::string()); }},
    // A retried draw is the same draw: paid once, with one prize.
    {"ExecuteFunction/ExecuteGacha", [](BadReplies&) { return Made<PlayFabExecuteGachaCommand>(1, 1); }, KeepGems,
     [](BadReplies& t) {
       const long prizes = std::ranges::count(t.Inventory().Inventory, "GACHA_RESULT", &ItemInstance::ItemClass);
       EXPECT_EQ(t.startGems - t.Gems(), 10);
       EXPECT_EQ(prizes - t.startPrizes, 1);
       t.startPrizes = prizes;
     }},
    {"ExecuteFunction/ExecuteLoginBonus", [](BadReplies&) { return Made<PlayFabExecuteLoginBonusCommand>(); }},
    {"ExecuteFunction/ExecuteClearMission",
     [](BadReplies&) { return Made<PlayFabExecuteClearMissionCommand>(std::vector{1}); }, nullptr,
     [](BadReplies& t) { EXPECT_EQ(t.Gems(), t.richGems + 30); }},
    {"ExecuteFunction/ExecuteReceiveGiftMessage",
     [](BadReplies& t) { return Made<PlayFabExecuteReceiveGiftMessageCommand>(t.giftId); }, nullptr,
     [](BadReplies& t) {
       t.Await(Ask<PlayFabRefreshUserDataAndInventoryCommand>(RefreshType::ReadUserDataOnly));
       const auto& heroes = t.mirror.HaveCharacterList();
       EXPECT_THAT(heroes, testing::Contains(HaveCharacter{.charaId = 2, .rarity = 1, .totalHave = 1}));
     }},
    {"ExecuteFunction/ExecuteConsumeCurrency", [](BadReplies& t) { return t.continuePayment; },
     [](BadReplies& t) {
       KeepGems(t);
       t.continuePayment = Made<PlayFabExecuteConsumeCurrencyCommand>(ConsumeCurrencyType::BattleContinueJem);
     },
     [](BadReplies& t) { EXPECT_EQ(t.Gems(), t.startGems - 50); }},
    {"ExecuteFunction/ExecuteReleasePlayerState",
     [](BadReplies&) {
       return MadeUnchecked<PlayFabExecuteReleasePlayerStateCommand>(ReleasePlayerState::BattleContinue);
     },
     [](BadReplies& t) { t.Await(Ask<PlayFabExecuteConsumeCurrencyCommand>(ConsumeCurrencyType::BattleContinueJem)); }},
    {"ExecuteFunction/ExecuteWakeUp", [](BadReplies&) { return MadeUnchecked<PlayFabExecuteWakeUpCommand>(); }},
    {"ExecuteFunction/ExecuteSendMigration", [](BadReplies&) { return Made<PlayFabExecuteSendMigrationCommand>(); },
     [](BadReplies& t) { t.Await(Ask<PlayFabUploadMigrationDataCommand>()); },
     [](BadReplies& t) { EXPECT_EQ(t.mirror.MigrationCode().size(), t.transferCode.size()); }},
    {"ExecuteFunction/ExecuteCancelMigration",
     [](BadReplies& t) { return Made<PlayFabExecuteCancelMigrationCommand>(t.mirror.MigrationCode()); },
     [](BadReplies& t) {
       t.Await(Ask<PlayFabUploadMigrationDataCommand>());
       t.Await(Ask<PlayFabExecuteSendMigrationCommand>());
     }},
    {"ExecuteFunction/ExecuteReceiveMigration",
     [](BadReplies& t) { return Made<PlayFabExecuteReceiveMigrationCommand>(t.transferCode, std::string()); }},
    {"ExecuteFunction/ExecuteDoneMigration",
     [](BadReplies& t) { return Made<PlayFabExecuteDoneMigrationCommand>(t.transferCode, std::string()); },
     [](BadReplies& t) { t.Await(Ask<PlayFabExecuteReceiveMigrationCommand>(t.transferCode, std::string())); }},
};

/// What a reply can suffer, and whether the call should then still go through by itself.
const struct {
  Fault fault;
  const char* name;
  bool passes;
} Faults[] = {
    {Fault::CutBeforeServer, "cut before the server", false},
    {Fault::CutAfterServer, "cut after the server", false},
    {Fault::Truncated, "truncated", false},
    {Fault::Scrambled, "scrambled", false},
    {Fault::Delayed, "delayed", true},
};

void PrintTo(const Call& call, std::ostream* out) { *out << call.operation; }

class EveryCall : public BadReplies, public testing::WithParamInterface<Call> {};

/// A spoilt reply ends in an error window that offers another try or the way back to the title; either way the call
/// then goes through, and takes effect as if it had been sent once.
TEST_P(EveryCall, EndsEveryBadReplyInAWindowThatLeadsOn) {
  const Call& call = GetParam();
  for (const auto& fault : Faults) {
    SCOPED_TRACE(fault.name);
    if (call.prepare) call.prepare(*this);
    const auto command = call.make(*this);
    relay.Spoil(call.operation, fault.fault);
    const int code = Outcome(command);
    ASSERT_NE(code, 0) << "neither a window nor an end";
    if (static_cast<const CommandCore&>(*command).IsUncheckedError()) {
      EXPECT_EQ(code, 200) << "the caller takes any failure";
    } else if (fault.passes) {
      EXPECT_EQ(code, 200);
    } else {
      ASSERT_NE(code, 200) << "a bad reply was taken for a good one";
      const auto retry = CommunicationManager::GetRetryType(code);
      if (retry == RetryType::RetryEnable || retry == RetryType::RetryOrClose) {
        queue->RetryCommand();
      } else {
        // Back at the title, the player does the same again.
        queue->CommandClear();
        const auto again = call.make(*this);
        again->Reset();
        queue->Send(again);
      }
      ASSERT_TRUE(RunUntil([this] { return !queue->IsExecuting() || queue->IsDisplayErrorWindow(); }));
      EXPECT_FALSE(queue->IsDisplayErrorWindow())
          << "the second try failed too: " << code << " then " << command->GetErrorCode();
    }
    if (call.check) call.check(*this);
  }
}

/// Every call has the same deadline, so one call stands for all. The engine's clock moves in long frames here, each
/// of which waits on the network for a third of a second at most.
TEST_F(BadReplies, AReplyThatDoesNotComeWholeInTimeEndsInTheSameWindow) {
  for (const Fault fault : {Fault::Stalled, Fault::Dripped}) {
    SCOPED_TRACE(static_cast<int>(fault));
    relay.Spoil("ExecuteFunction/ExecuteGacha", fault);
    const auto command = Made<PlayFabExecuteGachaCommand>(1, 1);
    queue->Send(command);
    for (int frame = 0; frame < 10 && !queue->IsDisplayErrorWindow(); ++frame) RunFrames(1, /*realSeconds=*/5);
    ASSERT_TRUE(queue->IsDisplayErrorWindow());
    EXPECT_EQ(command->GetErrorCode(), PlayFabErrorCode::CloudScriptAzureFunctionsExecutionTimeLimitExceeded);
    queue->RetryCommand();
    ASSERT_TRUE(RunUntil([this] { return !queue->IsExecuting() || queue->IsDisplayErrorWindow(); }));
    EXPECT_FALSE(queue->IsDisplayErrorWindow());
  }
}

INSTANTIATE_TEST_SUITE_P(, EveryCall, testing::ValuesIn(Calls), [](const auto& info) {
  std::string name = info.param.operation;
  std::erase(name, '/');
  return name;
});

}  // namespace
}  // namespace backend
