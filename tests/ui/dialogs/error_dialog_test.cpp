/*
 * Drives the common error dialog through a relay that makes a chosen backend call fail, then works
 * the dialog by taps. FailWith is the usual way in: it spoils the upload, sends the command and
 * returns once the dialog is up, handing back the still open answer. Later taps either settle that
 * answer, start a backup or restart the game. The dialog is one shared instance, so a test that
 * opens it several times has to close it in between.
 */
#include "backend/commands/command_test.h"
#include "backend/commands/migration_commands.h"
#include "engine/core/pending.h"
#include "engine/device/device.h"
#include "frame/boot/master_version.h"
#include "playtest/screen_view.h"
#include "support/game_test.h"
#include "ui/dialogs/common/pop_common_error_window.h"
#include "ui/dialogs/ui_pop_window.h"

namespace backend {
namespace {

using testing::Contains;
using testing::EndsWith;
using testing::Not;

// The dialog puts this code as a number at the end of its description, which the upload test looks
// for.
constexpr int UnknownError = PlayFabErrorCode::NotAuthorized;
// Backup is the button of the dialog, Ok accepts the warning that follows, and Yes answers the
// question after it.
constexpr const char* ConfirmBackup = "tap Backup\ntap Ok\ntap Yes";

struct ErrorDialog : test::StageTest {
  ErrorDialog() {
    PlayFabClientAPI::Settings().address = relay.Address();
    // A version and one entered floor are conditions for the Backup button; the test of that
    // button takes each of them away in turn.
    MasterVersion::SetMasterVersion("1.0.0");
    LocalModelLoader::Instance().Achievement()->CountUpFloorEnterCount(1);
    LocalModelLoader::Instance().Save();
  }

  /// Sends a command whose first attempt fails, and waits for the dialog.
  Pending<PlayFabUploadMigrationDataResponse> FailWith(int code) {
    relay.Fail("UpdateUserData", code);
    const auto answer = Ask<PlayFabUploadMigrationDataCommand>();
    RunUntil([] { return CommunicationManager::Instance()->IsDisplayErrorWindow(); });
    RunSeconds(0.6f);
    // Forgets the calls made so far, so that a later TakeCalls reports what the taps in the dialog
    // caused.
    relay.TakeCalls();
    return answer;
  }

  static bool Shows(std::string_view name) { return !playtest::FindVisible(name).empty(); }

  void AwaitRestart() {
    // The Ref turns false when its object is destroyed, and that is the sign of the restart.
    RunUntil([this] { return !dialog; });
  }

  // Members are built before the constructor's body runs, so the relay receives the address in
  // force until then; the body afterwards points the client at the relay.
  Relay relay{PlayFabClientAPI::Settings().address};
  Ref<PopCommonErrorWindow> dialog = UIPopWindow::PopErrorInstance();
};

TEST_F(ErrorDialog, OffersARetryAsOftenAsItTakesAndNoOtherWayToCloseIt) {
  const auto answer = FailWith(PlayFabErrorCode::ServiceUnavailable);
  EXPECT_FALSE(Shows("Close") || Shows("Backup") || Shows("Center"));
  const auto lowest = [](std::string_view name) {
    return playtest::FindVisible(name).at(0)->GetRect()->WorldCorners()[0].y;
  };
  // The support button must end above the frame's lower edge, so that it lies within the window.
  EXPECT_GT(lowest("Help/Support"), lowest("PopCommonErrorWindow/Window/Frame"));
  // One Fail spoils one call: the first retry runs into this one, and the second gets through.
  relay.Fail("UpdateUserData", PlayFabErrorCode::ServiceUnavailable);
  Play("tap 360 1240\nwait 1\nexpect Left To Title\nexpect Right Retry\ntap Right");
  EXPECT_FALSE(answer.IsFilled());

  Play("tap Right\nuntil-gone PopCommonErrorWindow");
  RunUntil([&answer] { return answer.IsFilled(); });
  EXPECT_TRUE(answer.Value().IsSuccess());
}

TEST_F(ErrorDialog, ARefusalCancelsTheCommand) {
  const auto answer = FailWith(2011000);
  Play("expect Description *enough*\nexpect Center OK\ntap Center");
  EXPECT_TRUE(answer.Value().IsCancel());
}

TEST_F(ErrorDialog, MaintenanceLeadsToItsPageAndRestartsTheGame) {
  const Pending<std::string> opened;
  // The handler holds a copy of the Pending. Copies share one result, so what is filled in there
  // can be read below.
  Device::OnUrlOpened().Add([opened](std::string_view url) { opened(std::string(url)); });
  FailWith(PlayFabErrorCode::NotAuthorizedByTitle);
  Play("expect Center Details\ntap Center");
  AwaitRestart();
  EXPECT_THAT(opened.Value(), EndsWith("/pages/maintenance.html"));
}

/// As when a data folder began on another back end: the saves are the account, and Support can find it by their id.
TEST_F(ErrorDialog, AnAccountUnknownToTheBackEndIsToldSoWithTheWayToSupportAndLogged) {
  std::string log;
  const auto listener = Log::OnMessage().Add([&](LogLevel, std::string_view line) { log += line; });
  FailWith(PlayFabErrorCode::AccountNotFound);
  // The listener writes into a local string and must go before it does. FailWith has already
  // waited for the dialog, so the line is in the log by now.
  Log::OnMessage().Remove(listener);
  Play("expect Description This server does not know this device*\nexpect Center To Title");
  EXPECT_TRUE(Shows("Help/Support"));
  EXPECT_FALSE(Shows("Backup") || Shows("Close"));
  EXPECT_THAT(log, testing::HasSubstr("code 1001"));
  Play("tap Center");
  AwaitRestart();
}

TEST_F(ErrorDialog, OffersTheBackupOnlyWhenThereIsSomethingToSaveAndAWayToSendIt) {
  // Opens the dialog directly, without a failed command, and closes it again so that the next call
  // starts afresh.
  const auto isOffered = [this] {
    dialog->StartOneButtonWindow(1800050);
    RunSeconds(0.6f);
    const bool shown = Shows("Backup");
    Play("tap Close\nwait 0.6");
    return shown;
  };
  EXPECT_FALSE(isOffered()) << "logged out";
  // A command that succeeds also logs the player in, the last condition still open.
  const auto loggedIn = Ask<PlayFabUploadMigrationDataCommand>();
  RunUntil([&loggedIn] { return loggedIn.IsFilled(); });
  EXPECT_TRUE(isOffered());
  MasterVersion::Reset();
  EXPECT_FALSE(isOffered()) << "no version";
  // The version is restored before the floor count goes from 1 back to 0, so each refusal has a
  // single cause.
  MasterVersion::SetMasterVersion("1.0.0");
  LocalModelLoader::Instance().Achievement()->CountUpFloorEnterCount(-1);
  EXPECT_FALSE(isOffered()) << "no floor entered";
}

TEST_F(ErrorDialog, AFailedUploadIssuesNoCodeAndAWholeBackupEndsInARestart) {
  FailWith(UnknownError);
  Play("expect Description *" + std::to_string(UnknownError) + "\ntap Backup\ntap Close\nwait 1.2");
  EXPECT_FALSE(Shows("PopCommonWindow")) << "the question follows only a confirmed warning";

  // The upload comes first and the function that issues the code second. When the upload fails,
  // the second call must not be made at all.
  relay.Fail("UpdateUserData", PlayFabErrorCode::OverLimit);
  Play(ConfirmBackup);
  Play("expect PopCommonWindow *: " + std::to_string(PlayFabErrorCode::OverLimit) + "\ntap Ok");
  EXPECT_THAT(relay.TakeCalls(), Not(Contains("ExecuteFunction")));

  Play(ConfirmBackup);
  Play("expect PopCommonWindow Code Issued");
  EXPECT_THAT(relay.TakeCalls(), Contains("ExecuteFunction").Times(1));
  EXPECT_FALSE(Shows("Close"));
  Play("tap Ok");
  AwaitRestart();
}

}  // namespace
}  // namespace backend
