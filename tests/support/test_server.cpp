/*
 * Sets up what tests of the service need: a content pack built from three JSON texts, a real HTTP
 * server running on it in a temporary folder, and a client that posts operations and reads the
 * replies. Server and client share nothing but the address. The settings and the folder outlive
 * each run of the server, so a test can stop it, change a setting and start it again on the same
 * data. A client logs in while it is constructed, and its later posts carry the ticket of that
 * login.
 */
#include "support/test_server.h"

#include <fmt/format.h>
#include <httplib.h>

#include "engine/core/crypto.h"
#include "engine/core/enum_names.h"
#include "engine/core/field_values.h"
#include "engine/core/files.h"
#include "server/service.h"

namespace test {
namespace {

using namespace server;

// Production's master data version and lowest app version agree with the 1.0.0 that
// `Client::RequestOf` fills in. The qa title names only a highest app version, above production's,
// so an app at 1.9.5 tells the two apart.
constexpr std::string_view Title = R"({
  "production": {"AndroidMasterDataVersion": "1.0.0", "AndroidAppVersionMin": "1.0.0", "AndroidAppVersionMax": "1.9.0"},
  "qa": {"AndroidAppVersionMax": "2.0.0"}
})";

// The four amounts of "currencies" all differ, so a mix-up between them shows. "hero" is free and
// points at rewards 2 and 3 of the tables below, and "broken" has an amount that is no number.
constexpr std::string_view Items = R"({"items": [
  {"itemId": "welcome", "itemClass": "GIFT", "isWelcomeGift": true, "customData": {"PaidJem": "1000", "ContinueTicket": "2"},
   "displayName": {"en": "Welcome", "ja": "ようこそ"}, "description": {"en": "For you"}},
  {"itemId": "hero", "itemClass": "GIFT", "isTestOnly": true, "virtualCurrencyPrices": {"JM": 0},
   "customData": {"MasterRewardId1": "2", "MasterRewardId2": "3"}},
  {"itemId": "broken", "itemClass": "GIFT", "customData": {"PaidJem": "many"}},
  {"itemId": "currencies", "itemClass": "GIFT",
   "customData": {"PaidJem": "6", "GachaTicket": "3", "GachaPoint": "4", "ContinueTicket": "5"}},
  {"itemId": "chest", "itemClass": "CONTAINER", "virtualCurrencyPrices": {"JM": 100}, "contents": {"TK": 4}},
  {"itemId": "gems", "itemClass": "PRODUCT", "realCurrencyPrices": {"JPY": 12000}, "contents": {"JM": 120}}
]})";

// Each entry is table, id and row. Two payments of reward 5 make 2,000,000,000, which still fits a
// 32-bit int, while a third does not; reward 6 is the largest such int itself. The weights of
// gacha 4 add up to 100, so its 1000 draws can be compared with percentages, and gacha 3 has a
// total weight of zero. Missions 3, 8 and 9 differ only in the rank they ask for.
constexpr std::string_view Tables = R"([
  ["GameParameter", "1", {"heroMaxRarity": 2, "exchangeGachaPoint": 20, "LoginBonusLoopDay": 2}],
  ["Hero", "1", {"isInitialUnlock": true}], ["Hero", "2", {}],
  ["Reward", "1", {"rewardType": "Jem", "rewardNum": 30}], ["Reward", "2", {"rewardType": "Chara", "rewardId": 2}],
  ["Reward", "3", {"rewardType": "Money", "rewardNum": 99}], ["Reward", "4", {"rewardType": "GachaTicket", "rewardNum": 1}],
  ["Reward", "5", {"rewardType": "Jem", "rewardNum": 1000000000}], ["Reward", "6", {"rewardType": "Jem", "rewardNum": 2147483647}],
  ["Reward", "7", {"rewardType": "GachaPoint", "rewardNum": 7}], ["Reward", "8", {"rewardType": "ContinueTicket", "rewardNum": 8}],
  ["LoginBonus", "1", {"day": 1, "rewardMasterIds": [1]}], ["LoginBonus", "2", {"day": 1, "rewardMasterIds": [3]}],
  ["LoginBonus", "3", {"day": 2, "rewardMasterIds": [4]}],
  ["Mission", "1", {"rewardMasterIds": [1, 3]}],
  ["Mission", "2", {"conditionsType": "LoginDay", "conditionsNum": 1, "rewardMasterIds": [2]}],
  ["Mission", "3", {"conditionsType": "CharaGet", "conditionsTargetId": 2, "conditionsTargetRank": 1}],
  ["Mission", "8", {"conditionsType": "CharaGet", "conditionsTargetId": 2, "conditionsTargetRank": 2}],
  ["Mission", "9", {"conditionsType": "CharaGet", "conditionsTargetId": 2, "conditionsTargetRank": 3}],
  ["Mission", "5", {"rewardMasterIds": [5]}], ["Mission", "6", {"rewardMasterIds": [6]}],
  ["Mission", "7", {"rewardMasterIds": [4, 7, 8]}],
  ["Gacha", "1", {"paidConsumeCost": 10, "exeCount": 1}],
  ["GachaTable", "10", {"gachaId": 1, "prizeType": "Item", "prizeId": 500, "weight": 1}],
  ["Gacha", "2", {"paidConsumeCost": 100, "ticketConsumeCost": 1, "exeCount": 3}],
  ["GachaTable", "20", {"gachaId": 2, "prizeType": "Chara", "prizeId": 2, "weight": 1}],
  ["Gacha", "3", {"paidConsumeCost": 10, "exeCount": 1}],
  ["GachaTable", "30", {"gachaId": 3, "prizeType": "Item", "weight": 0}],
  ["Gacha", "4", {"paidConsumeCost": 1, "exeCount": 1000}],
  ["GachaTable", "40", {"gachaId": 4, "prizeType": "Item", "weight": 0}],
  ["GachaTable", "41", {"gachaId": 4, "prizeType": "Item", "weight": 1}],
  ["GachaTable", "42", {"gachaId": 4, "prizeType": "Item", "weight": 29}],
  ["GachaTable", "43", {"gachaId": 4, "prizeType": "Item", "weight": 70}],
  ["Gacha", "5", {"paidConsumeCost": 10, "exeCount": 0}],
  ["GachaTable", "50", {"gachaId": 5, "prizeType": "Item", "prizeId": 500, "weight": 1}]
])";

// A request that got no answer has a null result and becomes status 0 with an empty body.
RawReply ReplyOf(const httplib::Result& result) { return result ? RawReply{result->status, result->body} : RawReply(); }

}  // namespace

void WriteServerContent(const std::filesystem::path& folder) {
  const Pack::Entry entries[] = {{ServerContent::TitleDataKind, "", Title},
                                 {ServerContent::CatalogKind, "", Items},
                                 {ServerContent::TablesKind, "", Tables},
                                 {ServerContent::PageKind, "terms.html", "<p>Terms</p>"}};
  ReplaceFile(folder / ServerContent::PackName, Pack::Encode(entries));
  ReplaceFile(folder / "remote/1-0-0/catalog.hash", "abc");
}

// The clock starts at 23:00 UTC on 1 January 2030, so advancing it by one hour reaches the next
// day.
TestServer::TestServer() : now(std::chrono::sys_days(std::chrono::year(2030) / 1 / 1) + std::chrono::hours(23)) {
  settings = {.dataFolder = folder.Path() / "data", .contentFolder = folder.Path(), .storeKey = StoreKey};
  // The tests make many players from one address.
  settings.newAccountsAtOnce = 1000;
  // The clock is read through this object, and `now` is atomic because a server thread may ask for
  // the time while the test moves it.
  settings.clock = [this] { return now.load(); };
  WriteServerContent(folder.Path());
  // The content must be on disk before this. The port is known only once the server runs; keeping
  // it in the settings lets a later `Start` use the same one, so the address held by earlier
  // clients stays right.
  Start();
  settings.port = running->Port();
  address = running->Address();
}

// Existing files are overwritten because `WriteServerContent` has already put a hash under remote,
// and a plain copy throws on a file that exists.
void TestServer::PublishBundles() const {
  using enum std::filesystem::copy_options;
  std::filesystem::copy(DefaultContentFolder() / "remote", folder.Path() / "remote", recursive | overwrite_existing);
}

// Doubled braces are literal ones: the members "A": "1" become {"production": {"A": "1"}}. The
// file goes into the data folder, so the pack keeps its own title data.
void TestServer::SetTitleData(std::string_view members) const {
  ReplaceFile(settings.dataFolder / TitleDataSource::FileName, fmt::format(R"({{"production": {{{}}}}})", members));
}

// Works through a second `Service` on the same settings, without an HTTP request or the player's
// ticket.
std::string TestServer::Give(const std::string& playerId, std::string_view giftId) const {
  return Service(settings).GiveGift(playerId, giftId).ItemInstanceId;
}

// A body that does not parse as an error yields the code of a default `PlayFabError`.
int RawReply::Code() const {
  return status == 200 ? status : TryFromJsonText<PlayFabError>(body).value_or(PlayFabError()).Error;
}

RawReply HttpGet(const std::string& address, const std::string& path) {
  return ReplyOf(httplib::Client(address).Get(path));
}

// The new guid makes each client a player of its own. The ticket is still empty during this call,
// and a refused login throws out of the constructor.
Client::Client(std::string address) : address(std::move(address)), deviceId(NewGuid()) {
  login = Call(LoginWithAndroidDeviceIDRequest{
      .TitleId = ProductionTitleId, .AndroidDeviceId = deviceId, .CreateAccount = true});
}

// Each post opens its own connection, so posts share no HTTP state. The body is left just as it
// was sent, even if compressed.
RawReply Client::Post(const std::string& operation, const std::string& body) const {
  httplib::Client http(address);
  http.set_tcp_nodelay(true);
  http.set_decompress(false);
  http.set_read_timeout(std::chrono::minutes(1));
  return ReplyOf(http.Post(OperationPath + operation, {{TicketHeader, login.SessionTicket}}, body, "application/json"));
}

// The key is looked up first because the subscript would add a missing one; an empty record thus
// stays distinct from none.
std::optional<std::string> Client::Record(const std::string& key) const {
  auto records = Call(GetUserReadOnlyDataRequest{{key}}).Data;
  return records.contains(key) ? std::optional(records[key].Value) : std::nullopt;
}

// Takes the first item of the inventory, so it must run while the welcome gift is that item. An
// empty inventory makes `at` throw.
void Client::TakeWelcomeGift() const {
  Execute(ExecuteReceiveGiftMessageParam{{}, Inventory().Inventory.at(0).ItemInstanceId});
}
void Client::GetRich() const { Execute(ExecuteClearMissionParam{{}, {5}}); }

// The saves go up before the code is asked for, and all keys get the same text.
std::string Client::OpenTransfer(const std::string& saveText) const {
  UpdateUserDataRequest upload{.Permission = UserDataPermission::Public};
  for (const auto type : AllValuesOf<PlayerData::SaveBinaryKeyType>())
    upload.Data[EnumExtend::GetSaveKey(type)] = saveText;
  Call(upload);
  return Execute(ExecuteSendMigrationParam()).migrationCode;
}

}  // namespace test
