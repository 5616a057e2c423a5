/*
 * Checks the game functions of the server through the calls a device makes: draws, login bonuses,
 * missions, gifts, payments and account transfers. The fixture gives each test its own server and
 * a signed-in player, and the tests compare reply codes, balances, inventory and stored records.
 * CodeOf turns a refusal into a number, while Execute returns the reply. Many tests send a request
 * twice, since a repeat must be answered without being charged or granted again. The welcome gift
 * of 1000 gems (JM) and 2 tickets (CT) is the start of many of the sums.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cmath>

#include "engine/core/crypto.h"
#include "engine/core/field_values.h"
#include "engine/core/strings.h"
#include "server/service.h"
#include "server/storage/schema.h"
#include "support/test_server.h"

namespace backend {
namespace {

using namespace std::chrono_literals;
using engine::ToJsonText;
using test::Client;
using testing::ElementsAre;
using testing::HasSubstr;

class Functions : public testing::Test {
 protected:
  test::TestServer server;
  Client player{server.Address()};
};

TEST_F(Functions, ChecksComeInOrder) {
  // The draw starts with several faults at once, and the steps take away the cause of one refusal
  // after another, so the codes show the order of the checks. Id 0 is refused even during
  // maintenance, while id 99 comes to light last.
  ExecuteGachaParam draw{{"0.9.0", "2.0.0"}, /*gachaId=*/0, /*consumeType=*/1};
  server.SetTitleData(R"("MaintenanceMode": "1")");
  EXPECT_EQ(player.CodeOf(draw), 2020005);
  draw.gachaId = 99;
  EXPECT_EQ(player.CodeOf(draw), 3020008);
  EXPECT_EQ(player.CodeOf(GetUserInventoryRequest()), 200);
  EXPECT_EQ(player.CodeOf(UpdateUserDataRequest()), PlayFabErrorCode::NotAuthorizedByTitle);

  server.SetTitleData(R"("MaintenanceMode": "1", "MaintenanceAllowPlayerIds": "X, )" + player.login.PlayFabId + '"');
  EXPECT_EQ(player.CodeOf(draw), 3020003);
  EXPECT_EQ(player.CodeOf(ExecuteWakeUpParam{draw}), 200);
  draw.appVersion.reset();
  EXPECT_EQ(player.CodeOf(draw), 3020001);
  draw.masterdataVersion.reset();
  EXPECT_EQ(player.CodeOf(draw), 2020007);
  server.SetTitleData(R"("AndroidMasterDataVersion": "")");
  EXPECT_EQ(player.CodeOf(draw), 3020002);
}

TEST_F(Functions, ADrawChargesOnceRaisesTheHeroAndLeavesItsResults) {
  player.TakeWelcomeGift();
  const auto reply = player.Execute(ExecuteGachaParam{{}, 2, 1});
  std::vector<std::pair<int, int>> steps;
  for (const auto& result : reply.lottyResult)
    steps.emplace_back(result.gachaResultUpdated.afterRrarity, result.gachaResultUpdated.exchangePoint);
  // The pairs are the hero's rank and the exchange points after each of the three results. The
  // third leaves the rank at 2 and yields 20 points instead, which are the GP in the balance
  // below.
  EXPECT_THAT(steps, ElementsAre(std::pair(1, 0), std::pair(2, 0), std::pair(2, 20)));
  EXPECT_THAT(reply.updatedHaveCharacters, ElementsAre(HaveCharacter{1, 1, 1}, HaveCharacter{2, 2, 3}));
  EXPECT_EQ(reply.updatedVirtualCurrency, (CurrencyMap{{"JM", 900}, {"TK", 0}, {"GP", 20}, {"CT", 2}}));

  const ConsumeItemRequest consume{reply.lottyResult.at(0).itemInstanceId, 1};
  EXPECT_EQ(player.CodeOf(consume), 200);
  // Consuming the same instance again also answers 200 but takes nothing more: of 3 results, 2
  // remain.
  EXPECT_EQ(player.CodeOf(consume), 200);
  const auto left = player.Inventory().Inventory;
  ASSERT_EQ(left.size(), 2u);
  EXPECT_EQ(left[0].ItemClass, "GACHA_RESULT");
  EXPECT_THAT(left[0].CustomData.at("resItem"), HasSubstr(R"("gachaId":2,"tableId":20)"));
}

TEST_F(Functions, ARefusedDrawCostsNothing) {
  player.TakeWelcomeGift();
  EXPECT_EQ(player.CodeOf(ExecuteGachaParam{{}, 2, 2}), 2011000);
  EXPECT_EQ(player.CodeOf(ExecuteGachaParam{{}, 2, 3}), 2011001);
  EXPECT_EQ(player.CodeOf(ExecuteGachaParam{{}, 3, 1}), 2011002);
  EXPECT_EQ(player.CodeOf(ExecuteGachaParam{{}, 5, 1}), 2020007) << "a gacha of no draws is not on offer";
  EXPECT_EQ(player.Gems(), 1000);
}

/// A device that missed the reply asks again with the same hash; one of an earlier version sends none.
TEST_F(Functions, ADrawAskedForAgainAnswersTheFirstAndChargesNothing) {
  player.TakeWelcomeGift();
  const ExecuteGachaParam draw{{}, 2, 1, "d1"};
  const auto first = player.Execute(draw);
  const auto again = player.Execute(draw);
  EXPECT_EQ(ToJsonText(again.lottyResult), ToJsonText(first.lottyResult));
  EXPECT_EQ(again.updatedVirtualCurrency, first.updatedVirtualCurrency);
  EXPECT_EQ(player.Gems(), 900);

  const Client other(server.Address());
  other.TakeWelcomeGift();
  EXPECT_NE(ToJsonText(other.Execute(draw).lottyResult), ToJsonText(first.lottyResult)) << "hashes are the player's";
  EXPECT_EQ(other.Gems(), 900);

  // These three calls are charged 100 each, from 900 to 600. With the first draw that makes 4 paid
  // draws of 3 results; the repeat of d1 added none.
  for (const char* hash : {"d2", "", ""}) player.Execute(ExecuteGachaParam{{}, 2, 1, hash});
  EXPECT_EQ(player.Gems(), 600);
  const auto results = std::ranges::count(player.Inventory().Inventory, "GACHA_RESULT", &ItemInstance::ItemClass);
  EXPECT_EQ(results, 4 * 3);

  EXPECT_EQ(player.CodeOf(ExecuteGachaParam{{}, 2, 1, "no spaces"}), 2020005);
  EXPECT_EQ(player.CodeOf(ExecuteGachaParam{{}, 2, 1, std::string(65, 'a')}), 2020005);
  EXPECT_EQ(player.CodeOf(ExecuteGachaParam{{}, 2, 1, std::string(64, 'a')}), 200);
}

/// Only the latest answer is kept; an earlier hash draws anew.
TEST_F(Functions, TheAnswerIsKeptForTheLatestDrawOnly) {
  player.GetRich();
  for (const char* hash : {"h0", "h1"}) player.Execute(ExecuteGachaParam{{}, 1, 1, hash});
  const int gems = player.Gems();
  player.Execute(ExecuteGachaParam{{}, 1, 1, "h1"});
  EXPECT_EQ(player.Gems(), gems);
  player.Execute(ExecuteGachaParam{{}, 1, 1, "h0"});
  EXPECT_EQ(player.Gems(), gems - 10);
}

TEST_F(Functions, AnEarlierDatabaseGainsTheTablesOfAnswers) {
  server.Stop();
  {
    // The inner scope closes this connection before Start opens the file again.
    server::Database earlier(server.settings.dataFolder / server::Service::DatabaseName, server::Schema);
    earlier.Run("DROP TABLE last_answers");
    earlier.Run("DROP TABLE payment_answers");
    // The payments table keeps the SHA-256 of a payment's hash, so the row must be written in that
    // form to be recognised as 0paid.
    earlier.Run("INSERT INTO payments VALUES (?, ?)", player.login.PlayFabId, engine::Sha256Hex("0paid"));
  }
  server.Start();
  player.TakeWelcomeGift();
  const ExecuteGachaParam draw{{}, 2, 1, "d1"};
  for (int i = 0; i < 2; ++i) EXPECT_EQ(player.CodeOf(draw), 200);
  const ExecuteConsumeCurrencyParam paidBefore{{}, ConsumeCurrencyType::BattleContinueJem, "0paid"};
  for (int i = 0; i < 2; ++i) EXPECT_EQ(player.CodeOf(paidBefore), 200);
  // 1000 - 100 for one draw: the second d1 is answered from the table that Start created again,
  // and 0paid does not cost its 50.
  EXPECT_EQ(player.Gems(), 900) << "a payment that an earlier version noted stays paid";
}

TEST_F(Functions, AHundredThousandDrawsMatchTheRates) {
  constexpr int Draws = 100000;
  player.TakeWelcomeGift();
  std::map<int, int> hits;
  for (int drawn = 0; drawn < Draws; drawn += 1000) {
    for (const auto& result : player.Execute(ExecuteGachaParam{{}, 4, 1}).lottyResult)
      ++hits[result.gachaResultHitItem.tableId];
  }
  for (const auto& [prize, rate] : {std::pair{40, 0.0}, {41, 0.01}, {42, 0.29}, {43, 0.70}}) {
    // Hits are binomial, with a standard deviation of sqrt(n * p * (1 - p)). For prize 41 that is
    // sqrt(100000 * 0.01 * 0.99), about 31.5, so its 1000 hits may be off by about 189, and chance
    // alone hardly ever fails the test. Rate 0 gives a tolerance of 0: prize 40 must not come up
    // at all.
    const double deviation = std::sqrt(Draws * rate * (1 - rate));
    EXPECT_NEAR(hits[prize], Draws * rate, 6 * deviation) << prize;
  }
}

TEST_F(Functions, TheLoginBonusComesOncePerUtcDayAndLoops) {
  // The steps add up from a start one hour before midnight UTC: 3599 s later is still the same
  // day, and 1 s more begins the next. Going back 2 h lands at 22:00 on the first day, which earns
  // nothing; 26 h from there is midnight of the third day, where the rewards start over at 1 and
  // 3.
  const struct {
    std::chrono::seconds later;
    int count;
    std::vector<int> rewards;
  } logins[] = {{0s, 1, {1, 3}}, {3599s, 1, {}}, {1s, 2, {4}}, {-2h, 2, {}}, {26h, 3, {1, 3}}};
  for (const auto& login : logins) {
    server.Advance(login.later);
    player.login =
        player.Call(LoginWithAndroidDeviceIDRequest{.TitleId = ProductionTitleId, .AndroidDeviceId = player.deviceId});
    const auto reply = player.Execute(ExecuteLoginParam());
    EXPECT_EQ(reply.totalLoginCount, login.count);
    EXPECT_EQ(reply.getRewardIds, login.rewards);
  }
  EXPECT_EQ(player.Inventory().VirtualCurrency, (CurrencyMap{{"JM", 60}, {"TK", 1}, {"GP", 0}, {"CT", 0}}));
}

TEST_F(Functions, MissionsPayOnceAndOnlyWhenMet) {
  // A list is taken whole or not at all: one unmet mission refuses it, and mission 1 beside it
  // pays nothing.
  for (const int other : {2, 3, 99}) EXPECT_EQ(player.CodeOf(ExecuteClearMissionParam{{}, {1, other}}), 2012000);
  EXPECT_EQ(player.Gems(), 0);

  player.Execute(ExecuteLoginParam());
  // Mission 1 is listed twice but pays its 30 gems once; paying for the duplicate too would make
  // 90 of the 60 below.
  EXPECT_TRUE(player.Execute(ExecuteClearMissionParam{{}, {1, 1, 2, 3}}).isUpdateData);
  const auto repeat = player.Execute(ExecuteClearMissionParam{{}, {2}});
  EXPECT_THAT(repeat.updatedClearMissionIds, ElementsAre(1, 2, 3));
  EXPECT_THAT(repeat.updatedHaveCharacters, ElementsAre(HaveCharacter{1, 1, 1}, HaveCharacter{2, 1, 1}));
  EXPECT_EQ(player.Gems(), 60);

  player.Execute(ExecuteClearMissionParam{{}, {6}});
  EXPECT_EQ(player.Gems(), std::numeric_limits<int>::max());
}

TEST_F(Functions, AHeroMissionIsMetByItsHeroFromItsRankOn) {
  player.TakeWelcomeGift();
  player.Execute(ExecuteGachaParam{{}, 2, 1});
  // Claims mission 1 to see the heroes in the reply, and ends the test here unless the draw
  // brought hero 2 to rank 2. The cases rest on that rank: ranks 1 and 2 are met, 3 is not.
  ASSERT_THAT(player.Execute(ExecuteClearMissionParam{{}, {1}}).updatedHaveCharacters,
              testing::Contains(HaveCharacter{2, 2, 3}));
  // Its missions ask for the hero at rank 1, 2 and 3.
  const std::pair<int, int> cases[] = {{3, 200}, {8, 200}, {9, 2012000}};
  for (const auto& [mission, code] : cases) {
    EXPECT_EQ(player.CodeOf(ExecuteClearMissionParam{{}, {mission}}), code) << mission;
  }
}

TEST_F(Functions, AGiftGrantsOnceAndOnlyToItsOwner) {
  const ExecuteReceiveGiftMessageParam receive{{}, server.Give(player.login.PlayFabId, "hero")};
  // The stranger tries before the owner does, so the loop below also shows that a refused attempt
  // leaves the gift unclaimed.
  EXPECT_EQ(Client(server.Address()).CodeOf(receive), 2018000);
  for (const bool isFirst : {true, false}) {
    const auto reply = player.Execute(receive);
    EXPECT_EQ(reply.isUpdateData, isFirst);
    EXPECT_THAT(reply.updatedHaveCharacters, ElementsAre(HaveCharacter{1, 1, 1}, HaveCharacter{2, 1, 1}));
  }
  EXPECT_EQ(player.CodeOf(ExecuteReceiveGiftMessageParam{{}, server.Give(player.login.PlayFabId, "broken")}), 2018002);
}

TEST_F(Functions, EachRewardAndEachGiftPaysInItsOwnCurrency) {
  player.Execute(ExecuteClearMissionParam{{}, {7}});
  // Balances start at 0, so these are the mission's own amounts. The gift then adds 6, 3, 4 and 5,
  // all different, so that two currencies mixed up would show.
  EXPECT_EQ(player.Inventory().VirtualCurrency, (CurrencyMap{{"JM", 0}, {"TK", 1}, {"GP", 7}, {"CT", 8}}));
  player.Execute(ExecuteReceiveGiftMessageParam{{}, server.Give(player.login.PlayFabId, "currencies")});
  EXPECT_EQ(player.Inventory().VirtualCurrency, (CurrencyMap{{"JM", 6}, {"TK", 4}, {"GP", 11}, {"CT", 13}}));
}

TEST_F(Functions, APaymentIsChargedOncePerHash) {
  const ExecuteConsumeCurrencyParam pay{{}, ConsumeCurrencyType::BattleContinueJem, "0abc"};
  // A refusal for lack of gems does not use up the hash: the same request goes through once the
  // gift has arrived, and costs 50.
  EXPECT_EQ(player.CodeOf(pay), 2017000);
  EXPECT_EQ(player.CodeOf(ExecuteConsumeCurrencyParam{{}, ConsumeCurrencyType::None, "0"}), 2017001);
  player.TakeWelcomeGift();
  EXPECT_EQ(player.CodeOf(pay), 200);
  EXPECT_EQ(player.Record("BattleContinueState"),
            R"({"consumeType":1,"consumeAmount":50,"updatedHave":950,"hash":"0abc"})");

  const ExecuteReleasePlayerStateParam release{{}, ReleasePlayerState::BattleContinue};
  EXPECT_EQ(player.CodeOf(release), 200);
  const auto first = player.Execute(pay);
  EXPECT_EQ(player.CodeOf(release), 2019000) << "a payment asked for again writes nothing";
  player.Execute(ExecuteConsumeCurrencyParam{{}, ConsumeCurrencyType::BattleContinueJem, "0abd"});
  // The server's time may differ between the replies, so it is blanked before comparing. The rest
  // must match the first answer, down to its balance of 950, though 0abd has brought the real one
  // to 900.
  const auto timeless = [](ExecuteConsumeCurrencyReturn reply) {
    reply.meta->serverTime = 0;
    return ToJsonText(reply);
  };
  EXPECT_EQ(timeless(player.Execute(pay)), timeless(first)) << "it is answered as it was the first time";
  EXPECT_EQ(first.updatedVirtualCurrency->at("JM"), 950);
  EXPECT_TRUE(first.isUpdateData);
  player.Execute(release);

  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(player.CodeOf(ExecuteConsumeCurrencyParam{{}, ConsumeCurrencyType::BattleContinueJem, ""}), 2020005)
        << "an empty id is never noted, so it never passes for a payment made";
  }
  EXPECT_EQ(player.Gems(), 900);
  EXPECT_EQ(player.CodeOf(ExecuteConsumeCurrencyParam{{}, ConsumeCurrencyType::BattleContinueTicket, "0def"}), 200);
  EXPECT_EQ(player.Inventory().VirtualCurrency, (CurrencyMap{{"JM", 900}, {"TK", 0}, {"GP", 0}, {"CT", 1}}));
}

TEST_F(Functions, ABalancePaysDownToExactlyNothingAndNoFurther) {
  player.TakeWelcomeGift();
  // Each call gets a hash of its own, t0 to t2, since an equal one would pass for the payment
  // already made and cost no ticket.
  const auto continueWithTicket = [this](int i) {
    return player.CodeOf(
        ExecuteConsumeCurrencyParam{{}, ConsumeCurrencyType::BattleContinueTicket, fmt::format("t{}", i)});
  };
  const struct {
    int code, ticketsLeft;
  } tickets[] = {{200, 1}, {200, 0}, {2017000, 0}};
  for (int i = 0; const auto& c : tickets) {
    EXPECT_EQ(continueWithTicket(i++), c.code) << i;
    EXPECT_EQ(player.Inventory().VirtualCurrency.at("CT"), c.ticketsLeft) << i;
  }
  EXPECT_EQ(player.Gems(), 1000) << "tickets pay for a ticket's continue";

  const PurchaseItemRequest chest{"item_01", "chest", 100, "JM"};
  // Nine chests leave 100 of the 1000 gems, so the tenth, first in the table, brings the balance
  // to exactly 0 and the eleventh is refused.
  for (int i = 0; i < 9; ++i) player.Call(chest);
  const struct {
    int code, gemsLeft;
  } gems[] = {{200, 0}, {PlayFabErrorCode::InsufficientFunds, 0}};
  for (const auto& c : gems) {
    EXPECT_EQ(player.CodeOf(chest), c.code);
    EXPECT_EQ(player.Gems(), c.gemsLeft);
  }
}

class Transfer : public Functions {
 protected:
  static ExecuteReceiveMigrationParam Receive(std::string code, std::string pass = "") {
    return {{}, code, pass, {PlayerData::SaveBinaryKeyType::LocalPlayer}};
  }

  // Asks for the save of player, the sender in these tests. The code is 200 while the reader holds
  // a valid claim, and NotAuthorized before it or once it has lapsed.
  int ReadSaves(const Client& reader) const {
    return reader.CodeOf(GetUserDataRequest{player.login.PlayFabId, {"SaveBinary_LocalPlayer"}});
  }

  Client receiver{server.Address()};
  Client third{server.Address()};
};

TEST_F(Transfer, MovesTheAccountOnceAndShowsItToNobodyElse) {
  EXPECT_EQ(player.CodeOf(ExecuteSendMigrationParam()), 2013000);
  player.TakeWelcomeGift();
  receiver.TakeWelcomeGift();
  player.Execute(ExecuteGachaParam{{}, 2, 1});
  player.Execute(ExecuteClearMissionParam{{}, {1}});
  const auto heroes = player.Record("HaveCharacterInfo");
  const std::string code = player.OpenTransfer();
  EXPECT_EQ(player.OpenTransfer(), code);
  EXPECT_EQ(player.CodeOf(Receive(code)), 2014002);
  EXPECT_EQ(ReadSaves(receiver), PlayFabErrorCode::NotAuthorized);
  EXPECT_EQ(receiver.CodeOf(ExecuteDoneMigrationParam{{}, code}), 2015000);

  // A claim lets the receiver read but moves nothing yet: the sender still has 1000 - 100 for the
  // draw + 30 for mission 1 = 930.
  const auto claim = receiver.Execute(Receive(code));
  EXPECT_EQ(claim.migrationFromUserId, player.login.PlayFabId);
  EXPECT_EQ(player.Gems(), 930);
  EXPECT_EQ(ReadSaves(third), PlayFabErrorCode::NotAuthorized);
  EXPECT_EQ(receiver.CodeOf(Receive(code, "wrong")), 2014005);
  EXPECT_EQ(receiver.CodeOf(ExecuteDoneMigrationParam{{}, code, "wrong"}), 2015005);
  // Finishing may be asked for again, and the claim fetched again in between. The move still
  // happens once: the receiver ends with its own 1000 gems and the sender's 930.
  for (const std::string& pass : {std::string(), std::string(), claim.retryPassCode}) {
    EXPECT_EQ(receiver.CodeOf(ExecuteDoneMigrationParam{{}, code, pass}), 200);
    EXPECT_EQ(receiver.Execute(Receive(code, claim.retryPassCode)).retryPassCode, claim.retryPassCode);
    EXPECT_EQ(ReadSaves(receiver), 200);
  }

  EXPECT_EQ(receiver.Gems(), 1930);
  EXPECT_EQ(receiver.Inventory().Inventory.size(), 3u);
  EXPECT_EQ(receiver.Record("HaveCharacterInfo"), heroes);
  EXPECT_EQ(receiver.Record("ClearMissionAchievement"), "[1]");
  EXPECT_EQ(player.Gems(), 0);
  EXPECT_TRUE(player.Record("DisabledMigrateAccount"));
  EXPECT_EQ(player.CodeOf(ExecuteLoginParam()), 3020006);
  EXPECT_EQ(third.CodeOf(Receive(code, claim.retryPassCode)), 2014000);
  EXPECT_EQ(ReadSaves(third), PlayFabErrorCode::NotAuthorized);

  // The retry pass outlasts the move, so the receiver can repeat its calls until it releases the
  // pass. That ends both the repeated claim and the reading of the sender's saves.
  EXPECT_EQ(receiver.CodeOf(ExecuteReleasePlayerStateParam{{}, ReleasePlayerState::MigrateRetryPass}), 200);
  EXPECT_EQ(receiver.CodeOf(Receive(code, claim.retryPassCode)), 2014004);
  EXPECT_EQ(ReadSaves(receiver), PlayFabErrorCode::NotAuthorized);
}

TEST_F(Transfer, ACancelOrAQuickerReceiverVoidsAClaim) {
  const std::string cancelled = player.OpenTransfer();
  receiver.Execute(Receive(cancelled));
  EXPECT_EQ(player.CodeOf(ExecuteCancelMigrationParam{{}, "OTHER"}), 2016000);
  EXPECT_EQ(receiver.CodeOf(ExecuteCancelMigrationParam{{}, cancelled}), 2016000);
  EXPECT_TRUE(player.Execute(ExecuteCancelMigrationParam{{}, cancelled}).isUpdateData);
  EXPECT_EQ(player.CodeOf(ExecuteCancelMigrationParam{{}, cancelled}), 200);
  // Codes match whatever their case, and a cancel repeated after the code is gone still answers
  // 200.
  EXPECT_EQ(player.CodeOf(ExecuteCancelMigrationParam{{}, engine::ToLower(cancelled)}), 200);
  EXPECT_FALSE(player.Record("MigrationCode"));
  EXPECT_EQ(receiver.CodeOf(ExecuteDoneMigrationParam{{}, cancelled}), 2015000);

  const std::string code = player.OpenTransfer();
  EXPECT_EQ(ReadSaves(receiver), PlayFabErrorCode::NotAuthorized);
  receiver.Execute(Receive(code));
  // Two receivers can claim one code, and the first to finish gets the account. Here third claims
  // later but finishes first, which ends the receiver's claim and its access to the saves.
  third.Execute(Receive(code));
  EXPECT_EQ(third.CodeOf(ExecuteDoneMigrationParam{{}, code}), 200);
  EXPECT_EQ(receiver.CodeOf(ExecuteDoneMigrationParam{{}, code}), 2015000);
  EXPECT_EQ(ReadSaves(receiver), PlayFabErrorCode::NotAuthorized);
}

TEST_F(Transfer, WrongGuessesAreLimited) {
  const std::string code = player.OpenTransfer();
  for (int guess = 0; guess < 10; ++guess) EXPECT_EQ(third.CodeOf(Receive("GUESS")), 2014000);
  // After ten wrong guesses even the right code is refused, but to the guessing player alone:
  // receiver can use it at once. Ten minutes later third may claim too, as the receiver has not
  // finished.
  EXPECT_EQ(third.CodeOf(Client::RequestOf(Receive(code))), PlayFabErrorCode::APIClientRequestRateLimitExceeded);
  EXPECT_EQ(receiver.CodeOf(Receive(code)), 200);
  server.Advance(10min);
  EXPECT_EQ(third.CodeOf(Receive(code)), 200);
}

}  // namespace
}  // namespace backend
