// The store's start, and what an account transfer has left to do.

#include "backend/commands/function_commands.h"
#include "backend/commands/queue/communication_manager.h"
#include "backend/commands/refresh_command.h"
#include "backend/contract/server_error.h"
#include "backend/store/purchase_manager.h"
#include "backend/title/title_state_machine.h"
#include "data/master/ids/title_ids.h"
#include "data/master/master_loader.h"
#include "data/save/models.h"
#include "engine/core/pending.h"
#include "frame/boot/game_main.h"
#include "frame/waiting/loading_animation_manager.h"
#include "home/options/device_migration.h"
#include "ui/dialogs/common/pop_common_window.h"
#include "ui/dialogs/ui_pop_window.h"

namespace backend {
namespace {

// Opens the store and settles an unfinished account transfer before the title may go on to the
// download. StartupPurchase repeats until the purchase manager reports success, then hands over to
// Migration. Migration reads the account from the back end and the transfer codes from the local
// data, retries an interrupted transfer when both codes are there, and then either stops at an
// error notice or changes to the Download state.
std::shared_ptr<LocalServerManages> Manages() { return LocalModelLoader::Instance().ServerManages(); }

/// Whether the stored codes can never be accepted.
bool IsRefusal(int errorCode) {
  return errorCode == static_cast<int>(ServerErrorCode::ExecuteReceiveMigrationInvalidCode) ||
         errorCode == static_cast<int>(ServerErrorCode::ExecuteReceiveMigrationInvalidRetry);
}

}  // namespace

Routine TitleStateMachine::StartupPurchase() {
  while (true) {
    // Both callbacks fill this one Pending: success with nullopt, failure with its PurchaseResult.
    // It is new in each round, so only this round's Init can end the wait.
    const Pending<std::optional<PurchaseResult>> ended;
    PurchaseManager::Instance()->Init([ended] { ended(std::nullopt); }, ended);
    const auto failure = co_await ended;
    if (!failure) co_return ChangeState(TitleState::Migration);

    const auto notice = UIPopWindow::PopCommonInstance();
    notice->StartOkWindow(failure->body, failure->head);
    co_await WhenClosed(*notice);
  }
}

Routine TitleStateMachine::Migration() {
  // A cancelled refresh holds no data, which reads as an account without a transfer.
  const auto account = co_await Ask<PlayFabRefreshUserDataAndInventoryCommand>(RefreshType::All);

  if (!Manages()->MigratingCode().empty() && !Manages()->MigrateRetryPassCode().empty()) {
    co_await RetryInterruptedTransfer();
  } else if (!account.ReadOnlyValue(PlayerData::MIGRATE_RETRY_PASS_CODE).value_or("").empty()) {
    // The account still holds a retry code, but the local pair needed to use it is incomplete, so
    // its release is requested. The answer is not used here.
    AskUnchecked<PlayFabExecuteReleasePlayerStateCommand>(ReleasePlayerState::MigrateRetryPass);
  }

  // The key's presence decides, not its value. An account with both keys is reported as migrated.
  if (account.ReadOnlyValue(PlayerData::DISABLED_MIGRATE_ACCOUNT_KEY)) {
    StopWith(TitleErrorCode::MigratedAccount);
  } else if (account.ReadOnlyValue(PlayerData::IS_MIGRATION_KEY)) {
    StopWith(TitleErrorCode::IssueMigration);
  } else {
    Manages()->ResetMigrationInfo();
    ChangeState(TitleState::Download);
  }
}

Routine TitleStateMachine::RetryInterruptedTransfer() {
  LoadingAnimationManager::Instance()->BeginLoading(LoadingType::ResourceLoad);
  const Pending<bool> succeeded;
  const Pending<int> errorCode;
  co_await home::ReceiveDeviceMigration(Manages()->MigratingCode(), Manages()->MigrateRetryPassCode(), succeeded,
                                        errorCode);
  const bool isRefused = errorCode.IsFilled() && IsRefusal(errorCode.Value());
  // Codes that worked or can never work are dropped, and that is saved before the restart. After
  // another kind of failure they stay, so the next start can try them again.
  if (succeeded.Value() || isRefused) {
    Manages()->ResetMigrationInfo();
    LocalModelLoader::Instance().Save();
  }

  const Pending<> done;
  const auto restart = [done] {
    GameMain::Instance()->Restart();
    done();
  };
  const auto notice = UIPopWindow::PopCommonInstance();
  if (succeeded.Value()) {
    notice->StartOkWindow(TextId::ReceiveDoneMigrationText, TextId::ReceiveDoneMigrationTitle, restart);
  } else {
    notice->StartOkWindow(isRefused ? TextId::MigrationRefusedText : TextId::MigrationFailedText,
                          TextId::MigrationFailedTitle, restart);
  }
  // Only the restart action fills done, so closing the window by another way would leave the wait
  // below without an end.
  notice->HideCloseButton();
  co_await done;
  LoadingAnimationManager::Instance()->EndLoading(LoadingType::ResourceLoad);
}

}  // namespace backend
