#pragma once

#include "data/save/models.h"
#include "frame/scenes/game_scene_manager.h"
#include "home/home_manager.h"
#include "support/game_test.h"

namespace test {

/// A new player who comes from the title to the home without playing the first run.
class HomeTest : public GameTest {
 protected:
  /// Stops at the download question, so that a test can prepare the saves.
  HomeTest() {
    Play("include common/consent.play\nuntil Buttons/Yes");
    Saves().Player()->StartGame();
  }

  /// Ends on the main screen, below the login bonus.
  void ArriveHome() {
    Play("tap Buttons/Yes");
    AwaitScene(frame::GameSceneType::Home);
  }

  /// Ends on the main screen, ready for taps.
  void EnterHome() {
    ArriveHome();
    Play("tap DetailLoginBonusPanel/Window/Frame/Ok\nwait 1");
  }

  void AwaitScene(frame::GameSceneType type) {
    const auto scenes = frame::GameSceneManager::Instance();
    RunUntil([=] { return scenes->IsCurrentScene(type) && !scenes->IsChanging(); }, /*maxSeconds=*/60);
    RunSeconds(1);
  }

  void GoTo(home::HomeScreenType screen) {
    Home().GoNextScreen(screen);
    Settle(screen);
  }

  /// Waits until that screen shows and has slid in.
  void Settle(home::HomeScreenType screen) {
    RunUntil([screen] { return Home().CurrentScreen() == screen; });
    RunSeconds(1);
  }

  static home::HomeManager& Home() { return *home::HomeManager::Instance(); }
  static data::LocalModelLoader& Saves() { return data::LocalModelLoader::Instance(); }
};

}  // namespace test
