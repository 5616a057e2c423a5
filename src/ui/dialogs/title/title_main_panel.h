#pragma once

#include <string_view>

#include "ui/toolkit/ui_control_base.h"

namespace engine {
class Text;
}

namespace home {
class HomeOptionPanel;
}

namespace ui {

class DownloadProgressBar;

/// The title screen. The title flow owns it, and shows and hides its parts as it advances.
class TitleMainPanel : public UIControlBase {
 public:
  using UIControlBase::Init;
  void Init(Action<> clickGameStartButtonFunc, Action<> openOptionFunc, Action<> closeOptionFunc);
  void Destroy();

  void SetAppVersion(const std::string& version);
  void SetPlayerId(const std::string& playerId);

  void ShowOptionButton();
  void HideOptionButton();
  void ShowGameStartButton() { SetGameStartShown(true); }
  void HideGameStartButton() { SetGameStartShown(false); }

  void InitProgressBar();
  void ShowProgressBar();
  void HideProgressBar();
  void UpdateProgressBar(float progress, std::string_view text, bool immediately = false);
  /// What the bar shows, which trails the real progress.
  float GetCurrentProgress() const;

  void OpenOption();
  void CloseOption();

 private:
  void SetGameStartShown(bool isShown);
  /// Ignored while another runs.
  void StartMigration(Routine migration);

  Ref<Text> appVersionText, playerIdText;
  Ref<Button> optionButton;
  Ref<DownloadProgressBar> downloadProgress;
  Ref<Node> gameStartText;
  Ref<Button> gameStartButton;
  FIELDS(appVersionText, playerIdText, optionButton, downloadProgress, gameStartText, gameStartButton)

  Routine migrationCoroutine;
  Ref<home::HomeOptionPanel> optionPanel;
  Action<> onOptionOpened, onOptionClosed;
};

}  // namespace ui
