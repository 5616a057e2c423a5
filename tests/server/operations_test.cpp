/*
 * Runs the game's operations against a test server and checks the codes, balances and stored data
 * that come back. Operations uses a logged-in Client over HTTP and restarts the server to show
 * what is kept or to apply changed settings. NewAccounts stops that server and calls a Service
 * directly, because it has to choose the caller's address itself. Both move the server's time with
 * Advance, so expiry and refill are tested to the second without waiting.
 */
#include <gmock/gmock.h>

#include "engine/core/enum_names.h"
#include "engine/core/files.h"
#include "protocol/store_receipt.h"
#include "protocol/wire_text.h"
#include "server/service.h"
#include "support/test_server.h"

namespace backend {
namespace {

using namespace std::chrono_literals;
using test::Client;
using Code = PlayFabErrorCode;

class Operations : public testing::Test {
 protected:
  // The price and currency are fixed at 12000 JPY whatever the product, which suits gems and makes
  // an order for another product fail on its price. Passing a different key gives a well-formed
  // receipt with a signature the server does not accept.
  static ValidateGooglePlayPurchaseRequest Purchase(const StoreOrder& order,
                                                    std::string_view key = test::TestServer::StoreKey) {
    const auto receipt = StoreReceipt::Sign(order, key);
    return {"JPY", 12000, receipt.json, receipt.signature};
  }

  void Restart() {
    server.Stop();
    server.Start();
  }

  test::TestServer server;
  // Declared after the server, since members are built in order and this one needs the server's
  // address. Building it also logs a new device in, so each test starts with an account.
  Client player{server.Address()};
};

TEST_F(Operations, ANewPlayerHasTheStartHeroAndAWelcomeGiftAndIsKnownAgain) {
  EXPECT_TRUE(player.login.NewlyCreated);
  EXPECT_EQ(player.Record("HaveCharacterInfo"), R"({"haveList":[{"charaId":1,"rarity":1,"totalHave":1}]})");
  const auto inventory = player.Inventory();
  EXPECT_EQ(inventory.VirtualCurrency, (CurrencyMap{{"JM", 0}, {"TK", 0}, {"GP", 0}, {"CT", 0}}));
  ASSERT_EQ(inventory.Inventory.size(), 1u);
  EXPECT_EQ(inventory.Inventory[0].DisplayName, "Welcome");
  EXPECT_EQ(inventory.Inventory[0].RemainingUses, 1);

  Restart();
  LoginWithAndroidDeviceIDRequest login{.TitleId = ProductionTitleId, .AndroidDeviceId = player.deviceId};
  const LoginResult again = player.Call(login);
  EXPECT_EQ(again.PlayFabId, player.login.PlayFabId);
  EXPECT_FALSE(again.NewlyCreated);
  // Pasted into an SQL statement, this text would match every account. Taken as a plain device id,
  // it is just one that nobody has.
  login.AndroidDeviceId = "' OR 1=1 --";
  EXPECT_EQ(player.CodeOf(login), Code::AccountNotFound);
}

TEST_F(Operations, TicketsExpireAndSecretsAreStoredHashed) {
  // Advances add up: the ticket works 23 hours after login and is refused once 24 have passed.
  server.Advance(23h);
  EXPECT_EQ(player.CodeOf(GetUserInventoryRequest()), 200);
  server.Advance(1h);
  EXPECT_EQ(player.CodeOf(GetUserInventoryRequest()), Code::NotAuthenticated);

  server.Stop();
  const std::string stored = engine::ReadFile(server.settings.dataFolder / "server.sqlite").value();
  // Finding the player's id proves that the file really holds the account. Without this, the two
  // checks below would also pass on an empty file.
  EXPECT_NE(stored.find(player.login.PlayFabId), stored.npos);
  EXPECT_EQ(stored.find(player.login.SessionTicket), stored.npos);
  EXPECT_EQ(stored.find(player.deviceId), stored.npos);
}

TEST_F(Operations, BadRequestsGetAnErrorAndChangeNothing) {
  // The value alone is as long as the largest body, so the JSON around it takes the whole over the
  // limit.
  const std::string huge =
      R"({"Data":{"SaveBinary_LocalPlayer":")" + std::string(server::HttpServer::MaxBodyBytes, 'x') + "\"}}";
  // One bad key spoils the whole update: the save beside LoginInfo must not be stored either,
  // which the last line of the test confirms.
  const struct {
    const char* operation;
    std::string body;
    int code;
  } cases[] = {
      {"UpdateUserData", "\xff\xfe{", Code::InvalidParams},
      {"UpdateUserData", "", Code::InvalidParams},
      {"UpdateUserData", std::string(5000, '['), Code::InvalidParams},
      {"UpdateUserData", R"({"Data":7})", Code::InvalidParams},
      {"UpdateUserData", R"({"Data":{"SaveBinary_LocalPlayer":"x","LoginInfo":"x"}})", Code::InvalidParams},
      {"UpdateUserData", huge, Code::BodyTooLarge},
      {"GetContentDownloadUrl", R"({"Key":"remote/../data/server.sqlite"})", Code::InvalidParams},
      {"GetContentDownloadUrl", R"({"Key":"/etc/passwd"})", Code::InvalidParams},
      {"ExecuteFunction", R"({"FunctionName":"ExecuteDebugCommand"})", Code::InvalidParams},
      {"GrantEverything", "{}", Code::InvalidAPIEndpoint},
  };
  for (const auto& c : cases) EXPECT_EQ(player.Post(c.operation, c.body).Code(), c.code) << c.body.substr(0, 60);
  // Lengths 127 and 128 pass the check and fail only because no such account exists. Lengths 0 and
  // 129 are refused before any lookup, hence the different code.
  const struct {
    std::size_t length;
    int code;
  } deviceIds[] = {
      {0, Code::InvalidParams}, {127, Code::AccountNotFound}, {128, Code::AccountNotFound}, {129, Code::InvalidParams}};
  for (const auto& c : deviceIds) {
    const LoginWithAndroidDeviceIDRequest login{.TitleId = ProductionTitleId,
                                                .AndroidDeviceId = std::string(c.length, 'd')};
    EXPECT_EQ(player.CodeOf(login), c.code) << "a device id of " << c.length;
  }

  // A copy, so that the player keeps a valid ticket for the final read. The last ticket tried is
  // the player's own id, which must not work as one.
  Client forger = player;
  for (const std::string& ticket : {std::string(), std::string(64, 'a'), player.login.PlayFabId}) {
    forger.login.SessionTicket = ticket;
    EXPECT_EQ(forger.CodeOf(UpdateUserDataRequest{{{"SaveBinary_LocalPlayer", "x"}}}), Code::NotAuthenticated);
  }
  EXPECT_TRUE(player.Call(GetUserDataRequest{.Keys = {"SaveBinary_LocalPlayer", "LoginInfo"}}).Data.empty());
}

TEST_F(Operations, SavesAreCappedEachAndTogether) {
  constexpr std::size_t MiB = 1 << 20;
  std::vector<std::string> keys;
  // The test needs at least five different save keys, as it fills four and then turns to the
  // fifth.
  for (const auto type : engine::AllValuesOf<PlayerData::SaveBinaryKeyType>())
    keys.push_back(EnumExtend::GetSaveKey(type));
  const auto save = [this](const std::string& key, std::size_t bytes) {
    return player.CodeOf(UpdateUserDataRequest{{{key, std::string(bytes, 'x')}}});
  };
  EXPECT_EQ(save(keys[0], 2 * MiB + 1), Code::BodyTooLarge);
  // Four saves of 1 MiB reach the total of 4 MiB exactly, so one more byte under a fifth key is
  // refused.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(save(keys[i], MiB), 200) << i;
  EXPECT_EQ(save(keys[4], 1), Code::BodyTooLarge);
  // 2 MiB is allowed for a single save, but with the other three it would make 5 MiB. The refusal
  // leaves the old 1 MiB in place.
  EXPECT_EQ(save(keys[0], 2 * MiB), Code::BodyTooLarge);
  EXPECT_EQ(save(keys[0], MiB - 10), 200) << "a save that is replaced counts no more";
  // The shorter save freed 10 bytes, and these 10 fill the total again to exactly 4 MiB. All
  // accepted writes here come to 5 MiB, below the 8 MiB at which the rate limit of the next test
  // would step in.
  EXPECT_EQ(save(keys[4], 10), 200);

  const auto stored = player.Call(GetUserDataRequest{.Keys = keys}).Data;
  EXPECT_EQ(stored.size(), 5);
  EXPECT_EQ(stored.at(keys[0]).Value.size(), MiB - 10);
  EXPECT_EQ(Client(server.Address()).CodeOf(UpdateUserDataRequest{{{keys[0], std::string(2 * MiB, 'x')}}}), 200)
      << "the cap is each player's";
}

/// Two rewrites of all of a player's saves at once, and one a minute after; the saves of others are not held up.
TEST_F(Operations, HowFastAPlayerRewritesSavesIsBounded) {
  constexpr std::size_t MiB = 1 << 20;
  const std::string key = EnumExtend::GetSaveKey(PlayerData::SaveBinaryKeyType::LocalHeroBox);
  const auto save = [&key](Client& client, std::size_t bytes) {
    return client.CodeOf(UpdateUserDataRequest{{{key, std::string(bytes, 'x')}}});
  };
  // Four writes of 2 MiB spend the 8 MiB that may be written at once, which is twice the 4 MiB a
  // player can store.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(save(player, 2 * MiB), 200) << i;
  // One byte is refused only because the server's time stands still between advances: at 4 MiB a
  // minute, about 70 bytes would come back each millisecond.
  EXPECT_EQ(save(player, 1), Code::DataUpdateRateExceeded);
  Client other(server.Address());
  EXPECT_EQ(save(other, 2 * MiB), 200);

  // 2 MiB come back in 30 seconds. The refused attempt at 29 seconds costs nothing, or the one a
  // second later would fail as well.
  server.Advance(30s - 1s);
  EXPECT_EQ(save(player, 2 * MiB), Code::DataUpdateRateExceeded) << "a second short of half a minute";
  server.Advance(1s);
  EXPECT_EQ(save(player, 2 * MiB), 200);
  EXPECT_EQ(save(player, 1), Code::DataUpdateRateExceeded);
  Restart();
  EXPECT_EQ(save(player, 1), Code::DataUpdateRateExceeded) << "kept across a restart";
}

TEST_F(Operations, ServesContentAndPagesAndNoOtherFile) {
  EXPECT_EQ(player.Call(GetContentDownloadUrlRequest{"remote/1-0-0/catalog.hash"}).URL,
            server.Address() + "/content/remote/1-0-0/catalog.hash");
  EXPECT_EQ(test::HttpGet(server.Address(), "/content/remote/1-0-0/catalog.hash").body, "abc");
  EXPECT_EQ(test::HttpGet(server.Address(), "/pages/terms.html?t=5").body, "<p>Terms</p>");
  // Covers a file outside the served folders, parent steps both plain and percent-encoded, a
  // folder instead of a file, and the root. All look the same to the caller: 404.
  for (const char* path :
       {"/content/server.pack", "/content/remote/../data/server.sqlite", "/content/remote/%2e%2e/server.pack",
        "/content/remote/1-0-0", "/pages/../server.pack", "/"}) {
    EXPECT_EQ(test::HttpGet(server.Address(), path).status, 404) << path;
  }
}

TEST_F(Operations, TheOperatorsTitleDataIsFollowedAndTheQaTitleKnowsThePlayers) {
  // A key without a value is left out of the reply, not returned empty, so Absent appears in
  // neither expected map.
  const GetTitleDataRequest read{{"AndroidAppVersionMax", "ForwardQaTitleId", "Absent"}};
  const LoginWithAndroidDeviceIDRequest qaLogin{.TitleId = "QA", .AndroidDeviceId = player.deviceId};
  EXPECT_EQ(player.CodeOf(qaLogin), Code::InvalidTitleId);

  const TextMap redirecting = {{"AndroidAppVersionMax", "1.9.0"}, {"ForwardQaTitleId", "QA"}};
  // The new title data takes effect without a restart, and naming the QA title here is also what
  // opens the login that was refused above.
  server.SetTitleData(R"("ForwardQaTitleId": "QA")");
  EXPECT_EQ(player.Call(read).Data, redirecting);
  // Text that does not parse leaves the last good title data in force, so an operator's unfinished
  // edit does not disturb players.
  server.SetTitleData("half an edit");
  EXPECT_EQ(player.Call(read).Data, redirecting);

  // From here the player's calls carry the QA ticket, so the same read returns that title's own
  // data: another version and no forwarding.
  player.login = player.Call(qaLogin);
  EXPECT_EQ(player.Call(read).Data, (TextMap{{"AndroidAppVersionMax", "2.0.0"}}));
}

TEST_F(Operations, AnOrderCreditsOnceAcrossPlayersAndStores) {
  const StoreOrder order{.orderId = "A", .productId = "gems"};
  auto cheap = Purchase(order);
  cheap.PurchasePrice = 1;
  auto altered = Purchase(order);
  // The signature covers the exact text of the receipt, so even a trailing space that leaves the
  // JSON's meaning alone breaks it.
  altered.ReceiptJson += ' ';
  EXPECT_EQ(player.CodeOf(cheap), Code::WrongPrice);
  EXPECT_EQ(player.CodeOf(altered), Code::InvalidReceipt);
  EXPECT_EQ(player.CodeOf(Purchase(order, "another key")), Code::InvalidReceipt);
  EXPECT_EQ(player.CodeOf(Purchase({.orderId = "B", .productId = "chest"})), Code::WrongPrice);

  // The same order as a receipt of the other store. Once it is credited, its order id is spent for
  // both stores and for every player.
  const ValidateIOSReceiptRequest apple{"JPY", 12000, StoreReceipt::Sign(order, server.StoreKey).ToAppStoreData()};
  EXPECT_EQ(player.CodeOf(apple), 200);
  EXPECT_EQ(player.CodeOf(Purchase(order)), Code::ReceiptAlreadyUsed);
  EXPECT_EQ(Client(server.Address()).CodeOf(apple), Code::ReceiptAlreadyUsed);
  EXPECT_EQ(player.CodeOf(Purchase({.orderId = "C", .productId = "gems"})), 200);
  // Orders A and C credited 120 each; the refused attempts added nothing.
  EXPECT_EQ(player.Gems(), 240);

  // Settings take effect at a start, hence the restart. Without a store key, purchases are
  // refused, not accepted unchecked.
  server.settings.storeKey.clear();
  Restart();
  EXPECT_EQ(player.CodeOf(Purchase({.orderId = "D", .productId = "gems"}, "")), Code::InvalidReceipt);
}

TEST_F(Operations, ItemsAreBoughtAtTheirPriceAndOpenedOnceByTheirOwner) {
  EXPECT_EQ(player.CodeOf(PurchaseItemRequest{"item_01", "chest", 100, "JM"}), Code::InsufficientFunds);
  // Needed before the price checks: with an empty balance, a refusal could be for lack of funds
  // and not for the wrong price.
  player.TakeWelcomeGift();
  EXPECT_EQ(player.CodeOf(PurchaseItemRequest{"item_01", "chest", 0, "JM"}), Code::WrongPrice);
  EXPECT_EQ(player.CodeOf(PurchaseItemRequest{"item_01", "welcome", 0, "JM"}), Code::WrongPrice);
  const std::string chest = player.Call(PurchaseItemRequest{"item_01", "chest", 100, "JM"}).Items.at(0).ItemInstanceId;

  const UnlockContainerInstanceRequest unlock{"item_01", chest};
  // To anyone but its owner the chest does not exist, and these attempts must leave it unopened
  // for the owner below.
  EXPECT_EQ(Client(server.Address()).CodeOf(unlock), Code::ItemNotFound);
  EXPECT_EQ(Client(server.Address()).CodeOf(ConsumeItemRequest{chest, 1}), Code::ItemNotFound);
  EXPECT_EQ(player.CodeOf(unlock), 200);
  EXPECT_EQ(player.CodeOf(unlock), Code::InvalidContainerItem);
  // Read after the second unlock, so it also shows that a refused unlock pays out nothing.
  EXPECT_EQ(player.Inventory().VirtualCurrency, (CurrencyMap{{"JM", 900}, {"TK", 4}, {"GP", 0}, {"CT", 2}}));

  const PurchaseItemRequest testGift{"item_01", "hero", 0, "JM"};
  EXPECT_EQ(player.CodeOf(testGift), Code::ItemNotFound);
  server.settings.isDevelopment = true;
  Restart();
  EXPECT_EQ(player.CodeOf(testGift), 200);
}

/// Each address (for IPv6, each /64) has a bucket of new accounts, which a crowd behind it may empty at once and which
/// then fills steadily; a refusal takes nothing from it, and returning players are never held.
class NewAccounts : public testing::Test {
 protected:
  static constexpr int Refused = Code::APIClientRequestRateLimitExceeded;

  // The server is stopped so that the services built by the tests work alone on its data; its
  // settings and its clock stay in use. A test may still change the limits before it builds a
  // service.
  explicit NewAccounts() {
    server.Stop();
    server.settings.newAccountsAtOnce = 3;
    server.settings.newAccountsPerHour = 4;
  }

  /// The code of a device's login, as the service answers it.
  int Login(server::Service& service, std::string_view device, const char* address, bool create = true) {
    const LoginWithAndroidDeviceIDRequest request{
        .TitleId = ProductionTitleId, .AndroidDeviceId = std::string(device), .CreateAccount = create};
    // Goes straight to the service, without HTTP, and turns a thrown refusal into its code so that
    // tests can compare both outcomes alike.
    try {
      service.Handle(request.Operation, ToWireText(request), {.address = address});
      return 200;
    } catch (const server::Refusal& refusal) {
      return refusal.Code();
    }
  }

  test::TestServer server;
};

TEST_F(NewAccounts, AnAddressMakesItsBurstAtOnceAndThenOneForEachShareOfTheHour) {
  // Held by pointer so that the test can replace it with a new one on the same data, which stands
  // for a restart.
  auto service = std::make_unique<server::Service>(server.settings);
  // Counts attempts, not accounts: a refused login uses up a name too. Device 0 is thus the first
  // one made and device 3 the first one refused.
  int made = 0;
  const auto login = [&](const char* address, bool create = true) {
    return Login(*service, fmt::format("device {}", made++), address, create);
  };
  const struct {
    const char* what;
    const char* address;
    int code;
  } atOnce[] = {
      {"two under the burst", "203.0.113.5", 200},
      {"one under", "203.0.113.5", 200},
      {"the burst", "203.0.113.5", 200},
      {"one over", "203.0.113.5", Refused},
      {"refused again", "203.0.113.5", Refused},
      {"another address", "203.0.113.6", 200},
      {"a /64", "2001:db8:1:2::1", 200},
      {"the same /64", "2001:db8:1:2::2", 200},
      {"the same /64 again", "2001:db8:1:2:ffff::3", 200},
      {"over in the same /64", "2001:db8:1:2:ffff:ffff:ffff:ffff", Refused},
      {"the next /64", "2001:db8:1:3::1", 200},
  };
  for (const auto& c : atOnce) EXPECT_EQ(login(c.address), c.code) << c.what;
  EXPECT_EQ(Login(*service, "device 0", "203.0.113.5", /*create=*/false), 200) << "a returning player";
  EXPECT_EQ(Login(*service, "device 3", "203.0.113.5", /*create=*/false), Code::AccountNotFound)
      << "the refused one was not made";

  // Four an hour: one each quarter of an hour, and a refusal takes none of them.
  server.Advance(15min - 1s);
  EXPECT_EQ(login("203.0.113.5"), Refused) << "a second before a quarter of an hour";
  // The new service must pick up the partly filled bucket. Were it to start empty, the login a
  // second later would be refused; were it to start full, more than one would pass.
  service = std::make_unique<server::Service>(server.settings);
  server.Advance(1s);
  EXPECT_EQ(login("203.0.113.5"), 200) << "a quarter of an hour, after a restart";
  EXPECT_EQ(login("203.0.113.5"), Refused) << "and only one";

  // 44 minutes 59 seconds hold two whole quarters of an hour, so two accounts pass and the third
  // is a second short.
  server.Advance(45min - 1s);
  EXPECT_EQ(login("203.0.113.5"), 200);
  EXPECT_EQ(login("203.0.113.5"), 200);
  EXPECT_EQ(login("203.0.113.5"), Refused) << "a second short of the next";
  // With the 14:59 left over, this hour would make almost five accounts, but the bucket holds
  // three at most.
  server.Advance(1h);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(login("203.0.113.5"), 200) << "full again, but never fuller: " << i;
  EXPECT_EQ(login("203.0.113.5"), Refused);
}

TEST_F(NewAccounts, TheRefusalSaysWhenTheNextOneComes) {
  server.settings.newAccountsAtOnce = 1;
  server::Service service(server.settings);
  EXPECT_EQ(Login(service, "first", "203.0.113.7"), 200);
  // With one account at once and four an hour, the next comes 15 minutes after the first. Five
  // have passed, which leaves ten, or 600 seconds.
  server.Advance(5min);
  const LoginWithAndroidDeviceIDRequest second{
      .TitleId = ProductionTitleId, .AndroidDeviceId = "second", .CreateAccount = true};
  EXPECT_THAT([&] { service.Handle(second.Operation, ToWireText(second), {.address = "203.0.113.7"}); },
              testing::ThrowsMessage<server::Refusal>(testing::HasSubstr("one more in 600 s")));
}

TEST_F(NewAccounts, NoneAreMadeUnderALimitOfNone) {
  // Either limit at zero is enough: a rate of four does not help a bucket that holds none, and a
  // bucket of three is not handed out when the rate is zero.
  for (const auto& [atOnce, perHour] : {std::pair{0, 4}, {3, 0}}) {
    server.settings.newAccountsAtOnce = atOnce;
    server.settings.newAccountsPerHour = perHour;
    server::Service service(server.settings);
    EXPECT_EQ(Login(service, "first", "203.0.113.7"), Refused) << atOnce << " " << perHour;
  }
}

}  // namespace
}  // namespace backend
