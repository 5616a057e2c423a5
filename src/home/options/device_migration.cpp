/*
 * Hands an account over between two devices through awaited back end commands, where a failed
 * upload, request or confirmation ends the routine early. Receiving writes the transfer's code and
 * pass into the save before it confirms the transfer, and clears them once the new saves are
 * loaded. An interruption between these two points thus leaves what is needed to go on.
 */
#include "home/options/device_migration.h"

#include "backend/commands/function_commands.h"
#include "backend/commands/migration_commands.h"
#include "backend/commands/queue/communication_manager.h"
#include "data/master/ids/text_ids.h"
#include "data/master/ids/title_ids.h"
#include "data/save/models.h"
#include "engine/core/pending.h"
#include "frame/boot/game_main.h"
#include "frame/waiting/loading_animation_manager.h"
#include "ui/dialogs/common/pop_common_window.h"
#include "ui/dialogs/ui_pop_window.h"

namespace home {
namespace {

void ShowNoticeThatRestarts(int textId, int titleTextId) {
  const auto notice = UIPopWindow::PopCommonInstance();
  notice->StartOkWindow(textId, titleTextId, [] { GameMain::Instance()->Restart(); });
  notice->HideCloseButton();
}

Routine Send() {
  // Held across the awaits, so touches stay blocked until the routine ends, by whichever return.
  const TouchBlockScope blocked;
  if (!(co_await Ask<PlayFabUploadMigrationDataCommand>()).IsSuccess()) co_return;
  if (!(co_await Ask<PlayFabExecuteSendMigrationCommand>()).IsSuccess()) co_return;
  ShowNoticeThatRestarts(TextId::SendDoneMigrationText, TextId::SendDoneMigrationTitle);
}

// `onSuccess` runs at the very end. Unreadable saves and a failed reload return without either
// callback, so the caller learns of them by `onSuccess` not having run.
Routine Receive(std::string code, std::string givenPass, Action<> onSuccess, Action<int> onError) {
  const TouchBlockScope blocked;
  const auto received = co_await Ask<PlayFabExecuteReceiveMigrationCommand>(code, givenPass);
  // A success without save data counts as a failure too.
  if (!received.IsSuccess() || received.migrationSaveData.empty()) co_return onError(received.ErrorCode());

  // Saves that this device cannot read are not taken over: the account stays on the other device, which plays on.
  // A transfer taken up again was read whole before, and its title tells of any failure itself.
  if (!LocalModelLoader::IsReadable(received.migrationSaveData)) {
    if (givenPass.empty()) {
      UIPopWindow::PopCommonInstance()->StartOkWindow(TextId::MigrationUnreadableText, TextId::MigrationFailedTitle);
    }
    co_await AskUnchecked<PlayFabExecuteReleasePlayerStateCommand>(ReleasePlayerState::MigrateRetryPass);
    co_return;
  }

  // From here on the title takes the transfer up again, should it be interrupted.
  LocalModelLoader& saves = LocalModelLoader::Instance();
  const std::string& issuedPass = received.receiveMigrationReturn->retryPassCode;
  // A newly issued pass replaces the given one. With none issued the given one is kept, so a
  // transfer taken up again does not lose its pass.
  saves.ServerManages()->SetMigrationInfo(code, issuedPass.empty() ? givenPass : issuedPass);
  saves.Save();

  const auto done = co_await Ask<PlayFabExecuteDoneMigrationCommand>(code, givenPass);
  if (!done.IsSuccess()) co_return onError(done.ErrorCode());

  const Pending<bool> isReloaded;
  co_await saves.Reload(received.migrationSaveData, isReloaded);
  // Returns before the stored code and pass are cleared.
  if (!isReloaded.Value()) co_return;
  saves.ServerManages()->ResetMigrationInfo();
  saves.Save();
  co_await AskUnchecked<PlayFabExecuteReleasePlayerStateCommand>(ReleasePlayerState::MigrateRetryPass);

  ShowNoticeThatRestarts(TextId::ReceiveDoneMigrationText, TextId::ReceiveDoneMigrationTitle);
  onSuccess();
}

}  // namespace

// The callback runs after a failure too, and is not told which it was.
Routine SendDeviceMigration(Action<> callBack) {
  co_await Send();
  callBack();
}

Routine ReceiveDeviceMigration(std::string inputMigrationCode, std::string retryPassCode, Action<bool> callBack,
                               Action<int> onError) {
  // Passed as the success action, it is filled when Receive gets to its end, so the early returns
  // give `callBack(false)`.
  const Pending<> succeeded;
  LoadingAnimationManager::Instance()->BeginLoading(LoadingType::ResourceLoad);
  co_await Receive(inputMigrationCode, retryPassCode, succeeded, onError);
  LoadingAnimationManager::Instance()->EndLoading(LoadingType::ResourceLoad);
  callBack(succeeded.IsFilled());
}

}  // namespace home
