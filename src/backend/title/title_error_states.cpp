// The notices at which the title stops.

#include "backend/commands/migration_commands.h"
#include "backend/commands/queue/communication_manager.h"
#include "backend/commands/state/communication_local_storage.h"
#include "backend/title/title_state_machine.h"
#include "data/master/master_loader.h"
#include "engine/core/pending.h"
#include "engine/device/device.h"
#include "frame/boot/game_main.h"
#include "frame/core/debug_log.h"
#include "ui/dialogs/common/pop_common_error_window.h"
#include "ui/dialogs/common/pop_common_window.h"
#include "ui/dialogs/ui_pop_window.h"

namespace backend {

// Holds the player at a notice when the title cannot go on: a transfer in progress, a migrated
// account, an outdated app or maintenance. EnterError has to run before Error, since the notices
// use the shared popCommonWindow without creating it. Error picks the notice by currentErrorCode
// and shows it again after each close, except for the transfer code, which has its own loop and
// ends in a restart. The catalog's failure notice, used by the download, is here too.
void TitleStateMachine::EnterError() {
  if (!popCommonWindow) popCommonWindow = CreateDialog();
}

Routine TitleStateMachine::Error() {
  using namespace TextId;
  while (true) {
    // The code is read again in each round, so a change to None ends the loop after the current
    // notice is closed.
    switch (currentErrorCode) {
      case TitleErrorCode::None: co_return;
      case TitleErrorCode::IssueMigration: co_return co_await ShowTransferCode();
      case TitleErrorCode::MigratedAccount: co_await ShowNotice(AlreadyMigrationText, AlreadyMigrationTitle); break;
      case TitleErrorCode::LatestVersion:
        co_await ShowNotice(InvalidAppVersion, WindowTitleInformation, AppStoreButton, GoogleStoreUrl);
        break;
      case TitleErrorCode::Maintenance:
        co_await ShowNotice(MaintenanceText, WindowTitleInformation, MaintenanceButton, OfficialHpUrl);
        break;
    }
  }
}

/// Shows the code until the transfer has been cancelled, which ends in a restart.
Routine TitleStateMachine::ShowTransferCode() {
  while (true) {
    const std::string code = CommunicationLocalStorage::Instance().MigrationCode();
    const Pending<std::string> cancels;
    popCommonWindow->StartInputWindow(MasterLoader::GetLocalizedText(TextId::IssueMigrationText),
                                      MasterLoader::GetLocalizedText(TextId::IssueMigrationTitle), cancels);
    popCommonWindow->HideCloseButton();
    popCommonWindow->SetInputTextField(code, /*inputReadOnly=*/true);
    popCommonWindow->SetButtonText(MasterLoader::GetLocalizedText(TextId::IssueMigrationYesButton));
    popCommonWindow->SetButtonBlueColor(true, false, true);
    co_await WhenClosed(*popCommonWindow);
    // The window closed without the cancel button having been used, so the same code is shown
    // again.
    if (!cancels.IsFilled()) continue;

    const auto cancellation = co_await Ask<PlayFabExecuteCancelMigrationCommand>(code);
    // A cancellation that fails also leads back to the window. The restart is reached only once
    // the back end has accepted it.
    if (cancellation.IsSuccess()) break;
  }
  co_await ShowNotice(TextId::CancelDoneMigrationText, TextId::CancelDoneMigrationTitle);
  GameMain::Instance()->Restart();
}

/// Given a page, the button has its own caption and opens that page in the browser.
Routine TitleStateMachine::ShowNotice(int textId, int titleTextId, int captionTextId, int pageTextId) {
  popCommonWindow->HideCloseButton();
  popCommonWindow->StartOkWindow(textId, titleTextId, [pageTextId] {
    // Runs when the button is pressed. The notice then closes, and the loop in Error brings it
    // back for a player who returns from the browser.
    if (pageTextId > 0) Device::OpenUrl(PlayFabClientAPI::ResolveUrl(MasterLoader::GetLocalizedText(pageTextId)));
  });
  // Comes after StartOkWindow, so that the special caption replaces the one the window starts
  // with.
  if (captionTextId > 0) popCommonWindow->SetButtonText(MasterLoader::GetLocalizedText(captionTextId));
  co_await WhenClosed(*popCommonWindow);
}

// Takes the common base of both handles, so a failed check and a failed update end in the same log
// entry and notice. Returning lets Download's loop start over.
Routine TitleStateMachine::OnUpdateCatalogFailed(AsyncBase checkingOperator) {
  DebugLog::LogErrorFormat(
      "Update catalog operation status is failed. force restart. isValid:{0}, progress:{1}, isDone:{2}, name:{3}",
      checkingOperator.IsValid(), checkingOperator.Progress(), checkingOperator.IsDone(), checkingOperator.Error());
  co_await OfferToTryAgain(TextId::AddressableCatalogFailedText);
}

}  // namespace backend
