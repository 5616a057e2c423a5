/*
 * Runs single commands against a test server behind a relay, and checks the codes they answer, the
 * operations they call and what they leave in the mirror and the saves. Attempt runs a command
 * outside the queue and gives its bare code, while Await takes the whole answer of a command sent
 * with Ask. Replies are set on the relay before the command that is to meet them, and TakeCalls
 * empties the list of calls, so an expectation covers what came since the list was last taken. The
 * Commands fixture starts logged in; NewPlayer does not.
 */
#include "backend/commands/command_test.h"
#include "backend/commands/function_commands.h"
#include "backend/commands/inventory_commands.h"
#include "backend/commands/login/login_command.h"
#include "backend/commands/login/meta_command.h"
#include "backend/commands/migration_commands.h"
#include "backend/commands/refresh_command.h"
#include "engine/core/pending.h"

namespace backend {
namespace {

using testing::ElementsAre;
using Refresh = PlayFabRefreshUserDataAndInventoryCommand;

constexpr const char* Login = "LoginWithAndroidDeviceID";

using NewPlayer = CommandTest;

TEST_F(NewPlayer, ProbesForAFreeIdentifierThenMakesAnAccount) {
  // A login reply with a ticket and nothing else counts as an identifier that belongs to somebody.
  // Five of them use up the probes of one attempt, which ends in 3020000 without a login.
  const test::RawReply taken{200, R"({"SessionTicket": "someone else's"})"};
  PlayFabLoginCommand unlucky(nullptr);
  for (int i = 0; i < 5; ++i) relay.Replace(Login, taken);
  EXPECT_EQ(Attempt(unlucky), 3020000);
  EXPECT_FALSE(PlayFabClientAPI::IsClientLoggedIn());
  EXPECT_EQ(relay.TakeCalls().size(), 5u);

  // One taken reply costs one probe: the second Login finds a free identifier, the third makes the
  // account, and AddGenericID follows.
  relay.Replace(Login, taken);
  const auto made = Await(Ask<PlayFabLoginCommand>());
  EXPECT_THAT(relay.TakeCalls(), ElementsAre(Login, Login, Login, "AddGenericID"));
  EXPECT_THAT(made.playerGuid, testing::MatchesRegex("and_[0-9a-f_]{36}"));

  saves.Player()->SetPlayerGuid(made.playerGuid);
  EXPECT_EQ(Await(Ask<PlayFabLoginCommand>()).playerId, made.playerId);
  EXPECT_THAT(relay.TakeCalls(), ElementsAre(Login));

  // A saved identifier that the server does not know ends the attempt in 1001 instead of starting
  // a new account.
  saves.Player()->SetPlayerGuid("and_unknown");
  PlayFabLoginCommand stranger(nullptr);
  EXPECT_EQ(Attempt(stranger), 1001);
}

class Commands : public CommandTest {
 protected:
  Commands() { LogIn(); }

  void TakeWelcomeGift() {
    // The inner Await fetches the gift box, whose first item gives the outer command its id; at(0)
    // throws if the box is empty. The gift brings the balance to 1000.
    Await(Ask<PlayFabExecuteReceiveGiftMessageCommand>(
        Await(Ask<PlayFabGetMessageBoxCommand>()).itemList.at(0).itemInstanceId));
  }
};

TEST_F(Commands, OnlyTheCheckingFormOfTheMetaRefuses) {
  // The first two rows share a minimum version and differ in the mode, so the mode decides between
  // 3020008 and 3020003. In the third row an empty minimum and a maximum that is no version refuse
  // nobody.
  for (const auto& [titleData, code] :
       {std::pair{R"("MaintenanceMode": "1", "AndroidAppVersionMin": "5.0.0")", 3020008},
        {R"("MaintenanceMode": "2", "AndroidAppVersionMin": "5.0.0")", 3020003},
        {R"("AndroidAppVersionMin": "", "AndroidAppVersionMax": "x")", 200}}) {
    server.SetTitleData(titleData);
    EXPECT_EQ(Attempt(*PlayFabGetMetaCommand::CreateGetMetaAndStateCheckCommand()), code);
    EXPECT_TRUE(Await(Ask<PlayFabGetMetaCommand>()).IsSuccess());
  }
  mirror.Reset();
  EXPECT_EQ(mirror.MasterDataVersion(), "1.0.0");
}

TEST_F(Commands, ARefreshFillsTheMirrorWithoutCountingTheBalanceAgain) {
  Await(Ask<Refresh>(RefreshType::InventoryOnly));
  EXPECT_THAT(relay.TakeCalls(), ElementsAre("GetUserInventory"));
  TakeWelcomeGift();
  Await(Ask<PlayFabExecuteClearMissionCommand>(std::vector{1}));
  Await(Ask<PlayFabExecuteGachaCommand>(2, 1));
  EXPECT_EQ(Await(Ask<PlayFabGetYetReceivedGachaCommand>()).itemList.size(), 3u);

  mirror.Reset();
  relay.Fail("GetTitleData", 1214);
  relay.Fail("GetUserReadOnlyData", 1127);
  // Of the two failed reads the answer carries 1127, not 1214, and the balance stays at 0.
  // AskUnchecked hands the failure to the caller instead of stopping at an error window.
  EXPECT_EQ(Await(AskUnchecked<Refresh>(RefreshType::All)).ErrorCode(), 1127);
  EXPECT_EQ(mirror.PaidAmount(), 0);

  Await(Ask<Refresh>(RefreshType::All));
  EXPECT_EQ(mirror.PaidAmount(), 930);
  EXPECT_EQ(mirror.GachaPoint(), 20);
  EXPECT_THAT(mirror.ClearMissionId(), ElementsAre(1));
  EXPECT_EQ(mirror.HaveCharacterList().size(), 2u);
  // After the reset the refresh took the balance from 0 to 930; counted as a change, that would
  // have moved this total away from 1030.
  EXPECT_EQ(saves.Achievement()->TotalConsumeGem(), 1030);

  relay.Replace("GetUserReadOnlyData",
                {200, R"({"Data": {"LoginInfo": {"Value": "{"}, "HaveCharacterInfo": {"Value": "7"}}})"});
  EXPECT_TRUE(Await(Ask<Refresh>(RefreshType::ReadUserDataOnly)).IsSuccess());
  EXPECT_EQ(mirror.HaveCharacterList().size(), 2u);
}

TEST_F(Commands, TheGiftBoxReportsAFailedCatalogAndKeepsAGoodOne) {
  PlayFabClientAPI::Settings().language = [] { return "ja"; };
  relay.Fail("GetCatalogItems", 1199);
  PlayFabGetMessageBoxCommand failing(nullptr);
  EXPECT_EQ(Attempt(failing), 1199);

  Await(Ask<PlayFabGetMessageBoxCommand>());
  // Drops the calls of the load that worked, so the next expectation shows that a second load
  // reads the inventory and reuses the catalog.
  relay.TakeCalls();
  Await(Ask<PlayFabGetMessageBoxCommand>());
  EXPECT_THAT(relay.TakeCalls(), ElementsAre("GetUserInventory"));
  ASSERT_EQ(mirror.MessageItems().size(), 1u);
  EXPECT_EQ(mirror.MessageItems()[0].displayName, "ようこそ");
  EXPECT_EQ(GiftMessageItem(mirror.MessageItems()[0].catalogCustomData).paidJem, 1000);
}

TEST_F(Commands, APaymentWhoseReplyIsLostIsChargedOnce) {
  TakeWelcomeGift();
  PlayFabExecuteConsumeCurrencyCommand pay(ConsumeCurrencyType::BattleContinueJem, nullptr);
  EXPECT_THAT(pay.RequestParam().hash, testing::MatchesRegex("0[0-9a-f]{8}"));
  // The relay still passes the call on, so the server acts while the client gets a reply it cannot
  // use: no result, a text for a result, or a response code of 0. The same command is sent four
  // times in all, yet the balance ends at 950, one payment of 50, and not at 800.
  for (const char* spoilt :
       {"{}", R"({"FunctionResult": "oops"})", R"({"FunctionResult": {"meta": {"responseCode": 0}}})"}) {
    relay.Replace("ExecuteFunction", {200, spoilt});
    EXPECT_EQ(Attempt(pay), 3020000) << spoilt;
    pay.Reset();
  }
  // The mirror follows readable replies, so it shows the old balance until the fourth attempt.
  EXPECT_EQ(mirror.PaidAmount(), 1000);
  EXPECT_EQ(Attempt(pay), 200);
  EXPECT_EQ(mirror.PaidAmount(), 950);
}

TEST_F(Commands, TheSavesReachAnotherPlayerByteForByte) {
  saves.Save();
  const SaveBundle files = saves.GetStorageMigrationData();
  relay.Fail("UpdateUserData", 1287);
  PlayFabUploadMigrationDataCommand upload(nullptr);
  EXPECT_EQ(Attempt(upload), 1287);
  // Both writes go out although the first one fails, and the upload still answers the failure's
  // code.
  EXPECT_THAT(relay.TakeCalls(), ElementsAre("UpdateUserData", "UpdateUserData"));
  Await(Ask<PlayFabUploadMigrationDataCommand>());
  Await(Ask<PlayFabExecuteSendMigrationCommand>());

  // Without a saved identifier the login makes another account, which then receives the first
  // player's files.
  saves.Player()->SetPlayerGuid("");
  LogIn();
  EXPECT_EQ(Await(Ask<PlayFabExecuteReceiveMigrationCommand>(mirror.MigrationCode(), "")).migrationSaveData, files);
  EXPECT_TRUE(Await(Ask<PlayFabExecuteDoneMigrationCommand>(mirror.MigrationCode(), "")).IsSuccess());
}

/// Each piece of a different row and level, as a long life of runs would leave them.
TEST_F(Commands, TheFullestBoxMovesToAnotherDevice) {
  const auto box = saves.CollectiveEquipBox();
  // The loop adds one piece more than the box holds, and the box stays at MaxCount. As 61 and 7
  // share no factor, a pair of row and level comes back only after 427 pieces: piece 61 has row
  // 21101 again, but level 6 instead of 1.
  for (int i = 0; i <= LocalCollectiveEquipBox::MaxCount; ++i) box->AddCollectiveEquip(21101 + i % 61, 1 + i % 7);
  ASSERT_EQ(std::ssize(box->CollectiveEquipList()), LocalCollectiveEquipBox::MaxCount);
  ASSERT_TRUE(saves.Save());
  const SaveBundle files = saves.GetStorageMigrationData();
  PlayFabUploadMigrationDataCommand upload(nullptr);
  ASSERT_EQ(Attempt(upload), 200);
  const std::string code = Await(Ask<PlayFabExecuteSendMigrationCommand>()).sendMigrationReturn.value().migrationCode;

  saves.Player()->SetPlayerGuid("");
  LogIn();
  const auto received = Await(Ask<PlayFabExecuteReceiveMigrationCommand>(code, ""));
  ASSERT_EQ(received.migrationSaveData, files);
  const Pending<bool> taken;
  // Steps the reload to its end without running frames; it fills taken on the way, which is read
  // after the loop.
  for (const Routine reload = saves.Reload(received.migrationSaveData, taken); reload.Step();) {
  }
  ASSERT_TRUE(taken.Value());
  EXPECT_EQ(std::ssize(saves.CollectiveEquipBox()->CollectiveEquipList()), LocalCollectiveEquipBox::MaxCount);
  EXPECT_TRUE(Await(Ask<PlayFabExecuteDoneMigrationCommand>(code, "")).IsSuccess());
}

TEST_F(Commands, AReceiveKeepsAFailedReadsCodeAndRefusesIncompleteSaves) {
  const test::Client source(server.Address());
  PlayFabExecuteReceiveMigrationCommand receive(source.OpenTransfer(), "", nullptr);
  // The receive reads the user data more than once. The first read passes and the second fails, so
  // the code must survive a partly finished read.
  relay.Pass("GetUserData");
  relay.Fail("GetUserData", 1123);
  EXPECT_EQ(Attempt(receive), 1123);

  // 256 does not fit in a byte, so this one save cannot be unpacked, and the receive is refused
  // with 3020000.
  source.Call(UpdateUserDataRequest{{{"SaveBinary_LocalParty", "[256]"}}});
  receive.Reset();
  EXPECT_EQ(Attempt(receive), 3020000);
}

}  // namespace
}  // namespace backend
