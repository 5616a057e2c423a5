/*
 * Drives the title screen's labels, buttons and progress bar, and opens the option panel. That
 * panel exists only while the options are open: `OpenOption` creates it and `CloseOption` deletes
 * it, each telling the owner through a stored action. A device migration chosen there runs as a
 * routine of this class, so closing the options does not stop it, but `Destroy` does.
 */
#include "ui/dialogs/title/title_main_panel.h"

#include "engine/scene/component_type.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "frame/boot/app_version.h"
#include "home/options/device_migration.h"
#include "home/options/home_option_panel.h"
#include "ui/toolkit/widgets/download_progress_bar.h"

namespace ui {

REGISTER_COMPONENT(TitleMainPanel)

void TitleMainPanel::Init(Action<> clickGameStartButtonFunc, Action<> openOptionFunc, Action<> closeOptionFunc) {
  SetAppVersion(AppVersion::GetAppVersion());
  SetPlayerId({});
  onOptionOpened = std::move(openOptionFunc);
  onOptionClosed = std::move(closeOptionFunc);
  RegisterClickFunction(optionButton, [this] { OpenOption(); });
  RegisterClickFunction(gameStartButton, std::move(clickGameStartButtonFunc));
  // Both buttons stay hidden until the owner shows them.
  HideOptionButton();
  HideGameStartButton();
  Init();
}

void TitleMainPanel::Destroy() {
  // The exchange leaves an empty routine behind, so nothing here refers to the stopped one.
  std::exchange(migrationCoroutine, {}).Stop();
  home::HomeOptionPanel::Delete(std::exchange(optionPanel, nullptr));
}

void TitleMainPanel::SetAppVersion(const std::string& version) { appVersionText->SetText("Ver. " + version); }
void TitleMainPanel::SetPlayerId(const std::string& playerId) { playerIdText->SetText("PlayerID " + playerId); }

void TitleMainPanel::ShowOptionButton() { optionButton->GetNode().SetActive(true); }
void TitleMainPanel::HideOptionButton() { optionButton->GetNode().SetActive(false); }

void TitleMainPanel::SetGameStartShown(bool isShown) {
  gameStartButton->GetNode().SetActive(isShown);
  gameStartText->SetActive(isShown);
}

void TitleMainPanel::InitProgressBar() { downloadProgress->Init(); }
void TitleMainPanel::ShowProgressBar() { downloadProgress->Show(); }
void TitleMainPanel::HideProgressBar() { downloadProgress->Hide(); }
float TitleMainPanel::GetCurrentProgress() const { return downloadProgress->CurrentProgress(); }

void TitleMainPanel::UpdateProgressBar(float progress, std::string_view text, bool immediately) {
  downloadProgress->Exe(progress, text, immediately);
}

void TitleMainPanel::OpenOption() {
  // One panel at a time: a second tap neither creates another nor calls `onOptionOpened`.
  if (optionPanel) return;
  onOptionOpened();
  optionPanel = home::HomeOptionPanel::Create(
      UIManager::Instance()->BaseContainer(), /*isTitleBoot=*/true, UIManager::OnTop,
      Bind([this] { StartMigration(home::SendDeviceMigration(nullptr)); }),
      Bind([this](const std::string& code) { StartMigration(home::ReceiveDeviceMigration(code, {}, nullptr)); }),
      Bind(&TitleMainPanel::CloseOption));
}

void TitleMainPanel::CloseOption() {
  // A close asked for during this loading is dropped, not postponed, so it has to be asked for
  // again.
  if (optionPanel && optionPanel->IsLocalizeLoading()) return;
  home::HomeOptionPanel::Delete(std::exchange(optionPanel, nullptr));
  onOptionClosed();
}

void TitleMainPanel::StartMigration(Routine migration) {
  // The member keeps hold of the started routine, for this check and for `Destroy`.
  if (!migrationCoroutine.IsRunning()) StartRoutine(migrationCoroutine = std::move(migration));
}

}  // namespace ui
