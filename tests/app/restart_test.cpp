/*
 * Restarts the game and changes its scene within one process, and checks that nothing is left
 * over, doubled or stuck. The fixture waits for the title before a test begins, and its Restart
 * waits for the title again, so the steps start from a settled scene.
 */
#include "app/game.h"
#include "engine/assets/assets.h"
#include "engine/assets/async.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "frame/boot/game_main.h"
#include "frame/resources/asset_scene_manager.h"
#include "frame/scenes/game_scene_manager.h"
#include "frame/sound/sound_manager.h"
#include "playtest/screen_view.h"
#include "support/game_test.h"

namespace app {
namespace {

struct Boot : test::GameTest {
  Boot() { WaitForTitle(); }

  void WaitForTitle() {
    RunUntil([this] { return scenes->IsCurrentScene(GameSceneType::Title) && !scenes->IsChanging(); });
    RunSeconds(1);
  }

  void Restart(bool withClearCache) {
    GameMain::Instance()->Restart(withClearCache);
    // The title must be seen to go first, or the wait below would be met by the old one at once.
    RunUntil([this] { return !scenes->IsCurrentScene(GameSceneType::Title); });
    WaitForTitle();
  }

  static bool Shows(std::string_view name) { return !playtest::FindVisible(name).empty(); }

  Ref<GameSceneManager> scenes = GameSceneManager::Instance();
};

TEST_F(Boot, FiftySoftRestartsLeaveNothingBehind) {
  const auto holdings = [] {
    Assets::UnloadUnused();
    return std::array{World::Get().NodeCount(), static_cast<int>(World::FindComponents<Component>().size()),
                      Assets::DecodedCount(), AsyncBase::WaitingCount(), Tween::ActiveCount()};
  };
  // One restart comes before the baseline, so what a first restart sets up for good is not counted
  // as a leak.
  Restart(false);
  const auto before = holdings();
  // Rounds 0, 10, 20, 30 and 40 also clear the cache.
  for (int i = 0; i < 50; ++i) Restart(/*withClearCache=*/i % 10 == 0);
  EXPECT_EQ(holdings(), before);
  EXPECT_EQ(SoundManager::Instance()->CurrentBGM(), "Prefab/Sound/Bgm/Title");
}

TEST_F(Boot, AChangeFadesThroughBlackAlsoDuringTheLastFadeOut) {
  for (int change = 0; change < 2; ++change) {
    const auto leaving = scenes->GetComponent<GameSceneBase>();
    scenes->ChangeScene(GameSceneType::Title);
    // The second change starts as soon as the first one ends. In both, the old scene must still
    // exist behind the loading animation at this point.
    RunSeconds(0.55f);
    EXPECT_TRUE(leaving && Shows("LoadingAnimation")) << "change " << change;
    RunUntil([&] { return !leaving && !scenes->IsChanging(); });
    EXPECT_FALSE(Shows("LoadingAnimation"));
  }
}

TEST_F(Boot, ARestartAbandonsARunningChange) {
  scenes->ChangeScene(GameSceneType::Home);
  RunSeconds(0.2f);
  Restart(false);
  // Two would mean that the abandoned change still added its scene.
  EXPECT_EQ(scenes->GetNode().GetComponents<GameSceneBase>().size(), 1u);
}

TEST_F(Boot, AFailedSceneLoadShowsAnErrorThatARestartClears) {
  AssetSceneManager::Instance()->LoadScene("Scenes/Level/Missing", /*activateOnLoad=*/true, nullptr);
  RunSeconds(1);
  EXPECT_TRUE(Shows("PopCommonErrorWindow"));
  Restart(false);
  EXPECT_FALSE(Shows("PopCommonErrorWindow"));
}

TEST_F(Boot, ASecondCopyIsKeptOutOfTheDataFolder) {
  EXPECT_THROW(DataFolderLock{dataFolder.Path()}, std::runtime_error);
}

}  // namespace
}  // namespace app
