#pragma once

#include "app/options.h"
#include "frame/boot/game_main.h"

namespace app {

/// This game's start and soft restart: the one place that knows every manager of the start-up scene.
class AppMain : public GameMain {
 public:
  /// Before the first frame.
  void SetOptions(Options value) { options = std::move(value); }

 private:
  Routine OnStart() override;
  Routine OnRestart() override;
  void OnPause() override {}
  void OnResume() override {}
  void OnGameQuit() override {}

  Routine StartCommon();
  /// `--scene`: one of the developer scenes instead of the title.
  void StartDeveloperScene();
  void ApplyLanguageOption();
  static Routine StartContentSystem(bool isRestart);
  static Routine StartSound();
  static void ResetManagers();
  Routine ClearDownloads();

  Options options;
};

}  // namespace app
