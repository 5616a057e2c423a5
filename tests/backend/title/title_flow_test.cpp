/*
 * Plays the title from launch to its start button and checks the ways it can be held up: consent,
 * server faults, maintenance, downloads, saved runs, unreceived draws and account transfers. A
 * test prepares the saves, the title data or the relay first, then calls Relaunch and steers the
 * screens with Play scripts. A relaunch with kill stands for a game that ended without notice, so
 * what must last has to be saved before it. Where another device is needed, a test client talks to
 * the server directly and leaves the game's own session alone.
 */
#include <fmt/format.h>
#include <httplib.h>

#include <thread>

#include "backend/commands/function_commands.h"
#include "backend/commands/inventory_commands.h"
#include "backend/commands/login/setting_control.h"
#include "backend/commands/migration_commands.h"
#include "backend/title/title_state_machine.h"
#include "backend/title/title_test.h"
#include "data/master/ids/title_ids.h"
#include "data/master/master_loader.h"
#include "data/master/rows/offers.h"
#include "engine/core/enum_names.h"
#include "engine/core/field_values.h"
#include "engine/device/device.h"
#include "engine/scene/world.h"
#include "frame/boot/game_main.h"
#include "frame/masking/xrypto_dat.h"
#include "frame/resources/asset_scene_manager.h"
#include "home/options/device_migration.h"

namespace backend {
namespace {

using testing::EndsWith;

// The title asks for addresses with this one operation for the catalog's hash, the catalog and the
// content alike, so the order of the replies set on the relay decides which file is hit.
constexpr const char* AskAddress = GetContentDownloadUrlRequest::Operation;

struct Title : TitleTest {
  // A well-formed reply whose address leads to nothing: asking for the address works, and the
  // download after it fails. The doubled braces are single ones in the result.
  test::RawReply Nowhere() const { return {200, fmt::format(R"({{"URL": "{}/content/none"}})", server->Address())}; }

  void ExpectNotice(int titleTextId) { Play("expect Ribbon/Title " + MasterLoader::GetLocalizedText(titleTextId)); }

  Ref<TitleStateMachine> ReachState(TitleState state) {
    Ref<TitleStateMachine> machine;
    RunUntil([&] {
      // Looks the machine up again on each pass, because a relaunch builds a new title. If the
      // state is not reached in time, the caller still gets the last machine found, or null.
      for (const auto& found : World::FindComponents<TitleStateMachine>()) machine = found;
      return machine && machine->CurrentState() == state;
    });
    return machine;
  }

  void SaveARun() {
    Saves().Player()->StartGame();
    Saves().Field()->FieldInfo()->Next(1, 0);
    Saves().Field()->FieldInfo()->masterFieldId = MasterLoader::GetAllMasterFieldIds().at(0);
    // Without this the run would exist in memory alone and be gone after a relaunch with kill.
    Saves().Save();
  }

  /// Another player, whose saves are this device's with that much gold, less whatever `damage` does to them.
  std::string OpenTransferElsewhere(int gold, const std::function<void(TextMap&)>& damage = nullptr) {
    // The gold marks the uploaded saves. The device goes back to 0 below, so gold that turns up
    // later can only have come from the transfer.
    Saves().Player()->SetGold(gold);
    Saves().Save();
    const test::Client other(server->Address());
    std::vector<std::string> keys;
    std::ranges::transform(AllValuesOf<PlayerData::SaveBinaryKeyType>(), std::back_inserter(keys),
                           EnumExtend::GetSaveKey);
    // The saves have to be public, as the player who receives them reads them from another
    // account.
    UpdateUserDataRequest upload{.Permission = UserDataPermission::Public};
    Await(Ask<PlayFabUploadMigrationDataCommand>());
    // Reads this player's uploaded records back and copies them to the other account. The damage
    // is done to the copy, after the upload and before it is sent.
    for (const auto& [key, record] : Call(GetUserDataRequest{.Keys = keys}).Data) upload.Data[key] = record.Value;
    if (damage) damage(upload.Data);
    other.Call(upload);
    Saves().Player()->SetGold(0);
    Saves().Save();
    return other.Execute(ExecuteSendMigrationParam()).migrationCode;
  }
};

TEST_F(Title, ANewPlayerIsSetUpAndTheNextStartDownloadsNothing) {
  PlayToStart();
  const std::string playerId = Saves().Player()->PlayerId();
  Play("expect PlayerId PlayerID " + playerId);

  // Only the catalog's hash can still be fetched.
  relay.Pass(AskAddress);
  // The one call let through above serves the hash. Further downloads would get an address that
  // leads nowhere and stop the title, so reaching the start proves that there were none.
  for (int i = 0; i < 20; ++i) relay.Replace(AskAddress, Nowhere());
  Relaunch(/*kill=*/true);
  Play("until TitleMainPanel/Start");
  EXPECT_EQ(Saves().Player()->PlayerId(), playerId);
  EXPECT_EQ(Saves().Player()->PlayerName(), Device::Name());
  EXPECT_EQ(Saves().Party()->PlayerHero()->MasterHeroId(), 1);
  EXPECT_EQ(Saves().Field()->FieldInfo()->masterStageId.Get(), 1);
}

TEST_F(Title, AKnownPlayerWhoseFilesWereDamagedStillGetsAHeroAndAStage) {
  PlayToStart();
  for (const auto& file :
       {LocalHeroBox::LocalStoragePath(), LocalParty::LocalStoragePath(), LocalField::LocalStoragePath()}) {
    // The text is no readable save. The kill that follows makes the game read the files again
    // instead of going on with what it has in memory.
    ReplaceFile(file, "cut short");
  }
  Relaunch(/*kill=*/true);
  Play("until TitleMainPanel/Start");
  EXPECT_EQ(Saves().Party()->PlayerHero()->MasterHeroId(), 1);
  EXPECT_TRUE(Saves().HeroBox()->Find(1));
  EXPECT_EQ(Saves().Field()->FieldInfo()->masterStageId.Get(), 1);
}

TEST_F(Title, AsksOnlyForTheDocumentWhoseVersionWasNotAgreed) {
  PlayToStart();
  // The other document keeps its agreed version, so the privacy policy must come up alone, and a
  // single tap on Agree leads on.
  Saves().Player()->SetAgreePrivacyPolicyVersion("0");
  Saves().Save();
  Relaunch();
  Play("expect Ribbon/Title Privacy Policy\ntap Agree\nuntil TitleMainPanel/Start");
}

TEST_F(Title, WaitsForAStoppedServerAndGoesOnWhenItIsBack) {
  // Goes straight to the server instead of through the relay. The new server further down has to
  // answer at this same address, since the game keeps it.
  PlayFabClientAPI::Settings().address = server->Address();
  server.reset();
  // The retry runs into the stopped server again, and the same window must come back.
  Play("include common/consent.play\nexpect Right Retry\ntap Right\nwait 1\nexpect Right Retry");
  EXPECT_FALSE(Shows("TitleMainPanel/Options"));
  // The support page is opened while the server is down; once the server is back, the page has to
  // show the player ID.
  Play("tap Support\nuntil WebViewWindow\nwait 1");
  server.emplace(settings);
  Play("expect WebView/Page Player ID\ntap WebViewWindow/Window/Frame/Close");
  Play("tap Right\ntap Buttons/Yes\nuntil TitleMainPanel/Start");
}

TEST_F(Title, StopsForMaintenanceAndForAVersionOutOfRange) {
  // Gives the consent first, so that the relaunches below reach the notices without it.
  Play("include common/consent.play\nuntil Buttons/Yes");
  const struct {
    const char *titleData, *page;
  } cases[] = {
      {R"("MaintenanceMode": "1", "AndroidAppVersionMin": "1.5.0")", "/pages/maintenance.html"},
      {R"("AndroidAppVersionMin": "1.5.0")", "/pages/update.html"},
      {R"("AndroidAppVersionMin": "0.1.0", "AndroidAppVersionMax": "0.9.0")", "/pages/update.html"},
  };
  for (const auto& c : cases) {
    // The outer braces belong to the JSON text and are doubled for the format; the innermost pair
    // takes the row's members.
    SetTitleData(fmt::format(R"({{"production": {{{}}}}})", c.titleData));
    Relaunch();
    std::vector<std::string> opened;
    Device::OnUrlOpened().Add([&](std::string_view url) { opened.emplace_back(url); });
    // The notice stays after its button has opened the page, so a second tap opens the same page
    // again. That is why two addresses are expected.
    Play("until Buttons/Ok\nwait 1\nshot notice.png\ntap Buttons/Ok\nwait 1.5\ntap Buttons/Ok");
    EXPECT_THAT(opened, testing::ElementsAre(EndsWith(c.page), EndsWith(c.page))) << c.titleData;
    EXPECT_FALSE(Shows("TitleMainPanel/Options") || Shows("Frame/Close"));
  }

  // Maintenance is still on, but this player's id is on the list of those let in, and the title
  // goes on.
  SetTitleData(fmt::format(R"({{"production": {{"MaintenanceMode": "1", "MaintenanceAllowPlayerIds": "{}"}}}})",
                           Saves().Player()->PlayerId()));
  Relaunch();
  Play("tap Buttons/Yes\nuntil TitleMainPanel/Start");
}

TEST_F(Title, OnlyTheAppUnderQaIsRedirectedAndOnlyOnce) {
  const auto sendToQa = [this](const char* version) {
    SetTitleData(
        fmt::format(R"({{"production": {{"ApplicationVersionQa": "{}", "ForwardQaTitleId": "QA1"}}}})", version));
  };
  // Another version than the app's own leaves it at its usual title; the exact version, 1.0.0, is
  // sent to QA1.
  sendToQa("1.0.17");
  PlayToStart();
  EXPECT_FALSE(PlayFabSettingControl::Instance().IsForwardConnect());

  sendToQa("1.0.0");
  Relaunch();
  Play("until TitleMainPanel/Start");
  EXPECT_EQ(PlayFabClientAPI::Settings().titleId, "QA1");
}

TEST_F(Title, AFailedStoreStartIsTriedAgainHoweverItsNoticeIsClosed) {
  // An empty catalog makes the store's start fail with 11600000. The relay spoils one reply, so
  // the start tried again after the notice is closed finds the real catalog.
  relay.Replace("GetCatalogItems", {200, R"({"Catalog": []})"});
  Play("include common/consent.play\nexpect Description *11600000\ntap PopCommonWindow/Window/Frame/Close");
  Play("until Buttons/Yes");
}

TEST_F(Title, AFailedCatalogCheckOrUpdateIsShownAndCanBeRetried) {
  struct Site {
    Site() {
      http.Get("/garbled", [](const httplib::Request&, httplib::Response& response) {
        // The text breaks off after a key, so parsing it fails.
        response.set_content(R"({"bundles": [{"primaryKey": )", "application/json");
      });
      http.Get("/another", [](const httplib::Request&, httplib::Response& response) {
        // This is a valid catalog with nothing in it, so it is found out by its hash alone.
        response.set_content(R"({"bundles": [], "addresses": []})", "application/json");
      });
    }
    // The listener joins its thread when it is destroyed, which comes after this body. Without the
    // stop the thread would go on listening and the join would not return.
    ~Site() { http.stop(); }

    httplib::Server http;
    // The members are built in this order: the port is bound before the thread starts to listen,
    // so requests can already use it.
    const int port = http.bind_to_any_port("127.0.0.1");
    std::jthread listener{[this] { http.listen_after_bind(); }};
  } site;
  const auto on = [&site](std::string_view path) {
    return test::RawReply{200, fmt::format(R"({{"URL": "http://127.0.0.1:{}{}"}})", site.port, path)};
  };

  // isCheckPassed tells which download the wrong file meets: false spoils the first one, the hash,
  // and true lets that pass and spoils the catalog after it.
  const struct {
    const char* what;
    bool isCheckPassed;
    test::RawReply wrongFile;
  } cases[] = {
      {"no hash file", false, Nowhere()},
      {"no catalog", true, Nowhere()},
      {"a garbled catalog", true, on("/garbled")},
      {"a catalog that does not match its hash", true, on("/another")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.isCheckPassed) relay.Pass(AskAddress);
    relay.Replace(AskAddress, c.wrongFile);
    // The first row is recognised by its address. It alone has the consent ahead of it; the later
    // rows find it given.
    if (&c == cases) {
      Play("include common/consent.play");
    } else {
      // Without a catalog at hand, the title fetches it again.
      std::filesystem::remove_all(dataFolder.Path() / "downloads");
      Relaunch();
    }
    Play("until PopCommonErrorWindow");
    // The relay spoilt one reply, so the retry gets the right file and the row ends at the start,
    // ready for the next relaunch.
    Play("expect Center Retry\ntap Center\nuntil Buttons/Yes\ntap Buttons/Yes\nuntil TitleMainPanel/Start");
  }
}

TEST_F(Title, AFailedDownloadIsShownAndCanBeRetried) {
  Play("include common/consent.play\nuntil Buttons/Yes");
  relay.Replace(AskAddress, Nowhere());
  Play("tap Buttons/Yes\nexpect Center Retry");
  // The mark stays set until a download has been finished, and the retry below clears it.
  EXPECT_TRUE(Saves().Player()->NeedDownloadMaster());
  Play("tap Center\nuntil TitleMainPanel/Start");
  EXPECT_FALSE(Saves().Player()->NeedDownloadMaster());
}

TEST_F(Title, ASceneThatFailsToLoadLeadsBackToTheTitle) {
  PlayToStart();
  AssetSceneManager::Instance()->LoadScene("Scenes/Level/Missing", /*activateOnLoad=*/true, nullptr);
  Play(
      "expect Description *could not be loaded*\ntap Center\nuntil TitleMainPanel/Progress\nuntil "
      "TitleMainPanel/Start");
}

TEST_F(Title, ASavedRunIsResumedOrSettledAsThePlayerSays) {
  PlayToStart();
  SaveARun();
  // Read before the relaunch, so the question can be compared with the floor that was saved.
  const int floor = Saves().Field()->FieldInfo()->GetCurrentFloorNumber();
  Relaunch();
  Play(fmt::format("expect Description Go on from floor {}, where you left off?*\ntap Buttons/Yes", floor));
  EXPECT_TRUE(ReachState(TitleState::Done)->IsLoadingBattleScene);

  // Answering yes has not used up the saved run, so after the kill the question comes again and
  // can be answered with no.
  Relaunch(/*kill=*/true);
  Play("tap Buttons/No");
  EXPECT_FALSE(ReachState(TitleState::Done)->IsLoadingBattleScene);
  EXPECT_FALSE(Saves().Field()->FieldInfo()->IsComebackField());
}

TEST_F(Title, ADownloadEndsASavedRunAlsoWhenTheGameIsKilledMeanwhile) {
  PlayToStart();
  SaveARun();
  GameMain::Instance()->Restart(/*withClearCache=*/true);
  Play("expect Description *MB*\ntap Buttons/Yes");
  // Waits until the download is through and then kills the game before the player has been told
  // that the run ended. The next start has to make up for it.
  ReachState(TitleState::WaitingForStart);

  Relaunch(/*kill=*/true);
  Play("expect Ribbon/Title Climb Ended\ntap Buttons/Ok");
  EXPECT_FALSE(Saves().Field()->FieldInfo()->IsComebackField());
  EXPECT_FALSE(Saves().Field()->IsForceGoHome());
}

TEST_F(Title, GachaResultsThatNeverArrivedAreReceivedOnce) {
  PlayToStart();
  // The gift pays for the draw that follows.
  Await(Ask<PlayFabExecuteReceiveGiftMessageCommand>(
      Await(Ask<PlayFabGetMessageBoxCommand>()).itemList.at(0).itemInstanceId));
  const int gachaId = MasterLoader::GetAllMasterGachaIds().at(0);
  // Draws on the server without the game's own screen, so the heroes are left unreceived, as after
  // a kill in the middle of a draw.
  ASSERT_TRUE(
      Await(Ask<PlayFabExecuteGachaCommand>(gachaId, static_cast<int>(MasterGachaConsumeType::Jem))).IsSuccess());
  // Asking for the list does not receive it: the next start still finds the same items.
  const auto drawn = Await(Ask<PlayFabGetYetReceivedGachaCommand>()).itemList;
  ASSERT_FALSE(drawn.empty());
  // Adds up the rarity of the unlocked heroes; a locked one counts as 0.
  const auto stars = [] {
    int sum = 0;
    for (const auto& hero : Saves().HeroBox()->HeroList()) sum += hero->IsUnlocked() ? hero->Rarity() : 0;
    return sum;
  };
  const int starsBefore = stars();

  Relaunch(/*kill=*/true);
  Play("until TitleMainPanel/Start");
  EXPECT_TRUE(Await(Ask<PlayFabGetYetReceivedGachaCommand>()).itemList.empty());
  // A second start would add to the list and the stars again if the first had not settled the
  // draw. The list must equal what was drawn, and the stars are up by exactly one.
  Relaunch(/*kill=*/true);
  Play("until TitleMainPanel/Start");
  EXPECT_EQ(Saves().ServerManages()->ReceiveGachaList().size(), drawn.size());
  EXPECT_EQ(stars(), starsBefore + 1);
}

TEST_F(Title, AnOpenTransferShowsItsCodeUntilItIsCancelled) {
  PlayToStart();
  Finish(home::SendDeviceMigration(nullptr));
  const std::string code = CommunicationLocalStorage::Instance().MigrationCode();
  Play("tap Buttons/Ok\nexpect Input " + code + "\nwait 1\nshot code.png");

  // The first try to cancel fails, and the window must come back with the same code, since the
  // transfer is still open.
  relay.Fail("ExecuteFunction", 2016000);
  Play("tap Buttons/Ok\ntap Center\nexpect Input " + code);
  Play("tap Buttons/Ok");
  ExpectNotice(TextId::CancelDoneMigrationTitle);
  Play("tap Buttons/Ok\nuntil TitleMainPanel/Start");
}

TEST_F(Title, AMovedAccountGoesNoFurther) {
  PlayToStart();
  Finish(home::SendDeviceMigration(nullptr));
  const std::string code = CommunicationLocalStorage::Instance().MigrationCode();
  const test::Client receiver(server->Address());
  // The other device is played by a client that sends the commands' own arguments, so this game is
  // not told that its account has moved.
  ASSERT_EQ(receiver.CodeOf(PlayFabExecuteReceiveMigrationCommand(code, "", nullptr).RequestParam()), 200);
  ASSERT_EQ(receiver.CodeOf(PlayFabExecuteDoneMigrationCommand(code, "", nullptr).RequestParam()), 200);

  Relaunch();
  // After the tap and two more seconds the notice still has to be there; the title does not go on.
  Play("tap Buttons/Ok\nwait 2");
  ExpectNotice(TextId::AlreadyMigrationTitle);
}

TEST_F(Title, AnInterruptedTransferIsFinishedAtTheNextStart) {
  PlayToStart();
  const std::string playerId = Saves().Player()->PlayerId();
  const Routine receive = home::ReceiveDeviceMigration(OpenTransferElsewhere(/*gold=*/777), {}, nullptr);
  // Steps the transfer once a frame until its code is in the saves, then drops it, as a kill at
  // that point would.
  RunUntil([&] { return receive.Step() && !Saves().ServerManages()->MigratingCode().empty(); });
  receive.Stop();

  // A failure that may pass keeps the codes.
  Relaunch(/*kill=*/true);
  // Spoils the finishing call of the next start. The message asks the player to try again, and the
  // stored code must survive for the attempt after it.
  relay.Fail("ExecuteFunction", 2015000);
  Play("tap Center\nexpect Description *try again.\ntap Buttons/Ok");

  Play("expect Ribbon/Title Transfer Complete\ntap Buttons/Ok\nuntil TitleMainPanel/Start");
  // The gold comes from the other player's saves, while the player id stays this device's own.
  EXPECT_EQ(Saves().Player()->Gold(), 777);
  EXPECT_EQ(Saves().Player()->PlayerId(), playerId);
}

/// Saves cut short on their way, or that unpack to more than any save can be, are not taken over.
TEST_F(Title, ATransferThisDeviceCannotReadLeavesTheAccountOnTheOtherDevice) {
  PlayToStart();
  const std::string playerId = Saves().Player()->PlayerId();
  const std::string boxKey = EnumExtend::GetSaveKey(PlayerData::SaveBinaryKeyType::LocalCollectiveEquipBox);
  const std::string code = OpenTransferElsewhere(/*gold=*/777, [&](TextMap& saves) {
    // The record is a JSON list of byte values. It is unpacked, cut to half and packed again, so
    // the outer layers can still be read and the damage shows up inside.
    auto bytes = FromJsonText<std::vector<std::uint8_t>>(saves.at(boxKey));
    const std::string packed = XryptoDat::Dec(std::string(bytes.begin(), bytes.end()));
    const std::string cut = XryptoDat::Enc(packed.substr(0, packed.size() / 2));
    saves.at(boxKey) = ToJsonText(std::vector<std::uint8_t>(cut.begin(), cut.end()));
  });
  const Routine receive = home::ReceiveDeviceMigration(code, {}, nullptr);
  // Runs the transfer to its end; with unreadable saves it closes with a notice and changes
  // neither the gold nor the player id.
  RunUntil([&] { return !receive.Step(); });
  ExpectNotice(TextId::MigrationFailedTitle);
  Play("tap Buttons/Ok");
  EXPECT_EQ(Saves().Player()->Gold(), 0);
  EXPECT_EQ(Saves().Player()->PlayerId(), playerId);
  EXPECT_TRUE(Saves().ServerManages()->MigratingCode().empty()) << "no start takes the unreadable transfer up again";
  const test::Client another(server->Address());
  // The code still works for another device, so the failed transfer has neither finished nor used
  // it up.
  EXPECT_EQ(another.CodeOf(ExecuteReceiveMigrationParam{{}, code, "", AllValuesOf<PlayerData::SaveBinaryKeyType>()}),
            200)
      << "the account was not moved";
}

TEST_F(Title, ARefusedTransferIsReportedAndNotTriedAgain) {
  PlayToStart();
  // Puts a transfer into the saves as if it had been interrupted, with a code that the server does
  // not know. Once the refusal is shown, the same start must reach its end.
  Saves().ServerManages()->SetMigrationInfo("NOSUCHCODE", "pass");
  Saves().Save();
  Relaunch();
  Play("tap Center\nexpect Description *no longer valid*\ntap Buttons/Ok\nuntil TitleMainPanel/Start");
}

}  // namespace
}  // namespace backend
