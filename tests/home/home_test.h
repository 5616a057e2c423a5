#pragma once

#include "data/save/models.h"
#include "frame/scenes/game_scene_manager.h"
#include "home/home_manager.h"
#include "support/game_test.h"

namespace test {

/// A new player who has been through the title, and comes to the home without playing the first run.
class HomeTest : public GameTest {
 protected:
  HomeTest() { Play("include common/title.play"); }

  /// Ends on the main screen, below the login bonus.
  void ArriveHome() {
    Saves().Player()->StartGame();
    frame::GameSceneManager::Instance()->ChangeScene(frame::GameSceneType::Home);
    RunUntil([] { return !frame::GameSceneManager::Instance()->IsChanging(); });
    RunSeconds(1);
  }

  /// Ends on the main screen, ready for taps.
  void EnterHome() {
    ArriveHome();
    // TODO: Play("tap DetailLoginBonusPanel/Ok\nwait 1");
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
