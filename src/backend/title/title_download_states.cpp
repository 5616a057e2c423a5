// Bringing the downloadable content up to date, and loading the tables.

#include <fmt/format.h>

#include "backend/title/title_state_machine.h"
#include "data/master/ids/title_ids.h"
#include "data/master/master_loader.h"
#include "data/master/rows/master_data_list.h"
#include "data/save/models.h"
#include "engine/core/pending.h"
#include "frame/boot/master_version.h"
#include "frame/resources/addressable_initializer.h"
#include "ui/dialogs/common/pop_common_error_window.h"
#include "ui/dialogs/common/pop_common_window.h"
#include "ui/dialogs/title/title_main_panel.h"
#include "ui/dialogs/ui_pop_window.h"

namespace backend {
namespace {

// Brings the content catalog up to date, measures and confirms a needed download, then loads and
// caches the tables before the player is set up. Download drives the steps in order, and the
// helpers report back through Pending objects or actions passed to them. A need for download is
// kept in the local player data, so it outlives a restart. Failures of the catalog or the tables
// lead to a notice and another try, not to an error state.
constexpr float SecondsBeforeAskingAgain = 2;

// The cast comes before the divisions, so fractions survive: 1572864 bytes give "1.500".
std::string FormatMebibytes(std::int64_t bytes) {
  return fmt::format("{:.3f}", static_cast<float>(bytes) / 1024 / 1024);
}

/// The mark is saved before the download and cleared after it, so an interrupted one is measured again.
void SaveNeedOfDownload(bool isNeeded) {
  const auto player = LocalModelLoader::Instance().Player();
  isNeeded ? player->SetNeedDownloadMasterFlag() : player->ClearNeedDownloadMasterFlag();
  player->Save();
}

/// A run cannot be resumed under other tables than it began with.
void ForbidResuming() {
  const auto run = LocalModelLoader::Instance().Field();
  // Only a run that could be come back to is marked; otherwise nothing is written.
  if (!run->FieldInfo()->IsComebackField()) return;
  run->SetIsForceGoHome(true);
  run->Save();
}

}  // namespace

Routine TitleStateMachine::Download() {
  AddressableInitializer::SetDownloadingCustomPath(MasterVersion::GetMasterVersion());
  titleMainPanel->ShowProgressBar();
  // Filled by UpdateCatalog on success only. After a failure it stays empty, and the loop starts a
  // whole new check once the notice is closed.
  const Pending<> isCatalogCurrent;
  while (!isCatalogCurrent.IsFilled()) co_await UpdateCatalog(isCatalogCurrent);

  std::int64_t bytes = 0;
  // Without the saved mark nothing is measured and bytes stays 0, so the player is not asked and
  // the caption says load instead of download.
  if (LocalModelLoader::Instance().Player()->NeedDownloadMaster()) {
    const Pending<std::int64_t> size;
    ResourceManager::Instance()->GetDownloadSize(std::string(MasterDataList::DownloadedAddress), size);
    bytes = co_await size;
  }
  if (bytes > 0) co_await ConfirmDownload(bytes);

  const Pending<RowPtr<MasterDataList>> tables;
  co_await LoadMaster(bytes > 0 ? TextId::Download : TextId::Load, tables);
  // LoadMaster returns only with a usable list, so the mark cannot be cleared after a failed load.
  SaveNeedOfDownload(false);

  const auto showCaching = BeginPhase(TextId::Cache);
  co_await MasterLoader::Cache(tables.Value(), nullptr, showCaching);
  co_await FillBar(showCaching);
  titleMainPanel->HideProgressBar();
  ChangeState(TitleState::SetupPlayer);
}

Routine TitleStateMachine::UpdateCatalog(Action<> onSuccess) {
  const Pending<CatalogCheck> checking;
  const Pending<CatalogUpdate> updating;
  const Pending<> ready;
  // An update of the catalog may bring new content, so it sets the mark that makes Download
  // measure the size.
  AddressableInitializer::UpdateCatalog(checking, updating, Bind([ready](bool isUpdated) {
                                          ready();
                                          if (isUpdated) SaveNeedOfDownload(true);
                                        }));

  const auto showChecking = BeginPhase(TextId::CheckCatalog);
  const CatalogCheck check = co_await checking;
  // Also ends when ready is filled, so the bar does not wait for a check that is already behind.
  for (; !check.IsDone() && !ready.IsFilled(); co_await NextFrame()) showChecking(check.Progress());
  if (check.IsFailed()) {
    co_await OnUpdateCatalogFailed(check);
    co_return;
  }
  co_await FillBar(showChecking);

  // If ready came during the check, there is no update phase to show.
  if (!ready.IsFilled()) {
    const auto showUpdating = BeginPhase(TextId::UpdateCatalog);
    // The update's handle may not have arrived yet; until then the bar stands at 0.
    for (; !ready.IsFilled(); co_await NextFrame()) showUpdating(updating.IsFilled() ? updating.Value().Progress() : 0);
    co_await FillBar(showUpdating);
  }
  // An update that never began leaves updating empty, which counts as success.
  if (updating.IsFilled() && updating.Value().IsFailed()) {
    co_await OnUpdateCatalogFailed(updating.Value());
    co_return;
  }
  onSuccess();
}

// Only waits for the player to close the notice. Trying again is left to the loops in Download and
// LoadMaster.
Routine TitleStateMachine::OfferToTryAgain(int textId) {
  const auto notice = UIPopWindow::PopErrorInstance();
  const Pending<> closed;
  notice->StartOneButtonWindow(textId, TextId::ConnetingErrorTitle);
  notice->SetButtonText(MasterLoader::GetLocalizedText(TextId::ConnetingErrorRetryButton));
  notice->HideCloseButton();
  notice->RegisterCallbackWhenWindowIsClosed(closed);
  co_await closed;
}

/// Asks until the player accepts.
Routine TitleStateMachine::ConfirmDownload(std::int64_t bytes) {
  downloadWindow = CreateDialog();
  while (true) {
    // The question is held back while the options are open, in each round anew.
    co_await Until([this] { return !isOpenedOption; });
    const Pending<bool> accepts;
    downloadWindow->HideCloseButton();
    downloadWindow->StartYesNoWindow(TextId::DownloadDialogContent, std::bind_front(accepts, true),
                                     TextId::DownloadDialogTitle, std::bind_front(accepts, false));
    // Set after the window is started, because this text carries the size.
    downloadWindow->SetText(MasterLoader::GetLocalizedText(TextId::DownloadDialogContent, {FormatMebibytes(bytes)}),
                            MasterLoader::GetLocalizedText(TextId::DownloadDialogTitle));
    // Taken before the answer is awaited, so a close that comes together with the answer is not
    // missed.
    const Pending<> closed = WhenClosed(*downloadWindow);
    if (co_await accepts) break;
    co_await closed;
    co_await Seconds(SecondsBeforeAskingAgain);
  }
  // Done after consent only: a player who declines, or quits at the question, keeps a run that can
  // be resumed.
  ForbidResuming();
  RemoveWidget(std::exchange(downloadWindow, nullptr), /*immediate=*/true);
}

/// Tries until it has a list with rows.
Routine TitleStateMachine::LoadMaster(int captionTextId, Action<RowPtr<MasterDataList>> onLoaded) {
  while (true) {
    const Pending<RowPtr<MasterDataList>> list;
    const auto showLoading = BeginPhase(captionTextId);
    co_await MasterLoader::Instance()->Load(list, showLoading);
    if (list.Value() && !list.Value()->allMasterData.empty()) {
      co_await FillBar(showLoading);
      co_return onLoaded(list.Value());
    }
    showLoading(0);
    co_await OfferToTryAgain(TextId::LoadFailedText);
  }
}

/// Empties the bar, and gives the action that moves it under this caption.
Action<float> TitleStateMachine::BeginPhase(int captionTextId) {
  // Progress of 0 or less sets the bar at once, so a new phase does not slide back from the last
  // one's full bar.
  const Action<float> show = Bind([this, caption = MasterLoader::GetLocalizedText(captionTextId)](float progress) {
    titleMainPanel->UpdateProgressBar(progress, caption, /*immediately=*/progress <= 0);
  });
  show(0);
  return show;
}

Routine TitleStateMachine::FillBar(Action<float> showProgress) {
  showProgress(1);
  // The displayed progress can trail the value it was given. Waiting here lets the bar be seen
  // full before the next phase empties it.
  co_await Until([this] { return titleMainPanel->GetCurrentProgress() >= 1; });
}

}  // namespace backend
