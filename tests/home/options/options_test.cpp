/*
 * Taps through the option screen and checks that the choices act at once, survive a restart, and
 * that clearing the cache waits for a Yes. The fixture's constructor opens the screen, so each
 * test starts there.
 */
#include "frame/localize/atlas_manager.h"
#include "frame/sound/sound_manager.h"
#include "home/home_test.h"

namespace home {
namespace {

class Options : public test::HomeTest {
 protected:
  Options() {
    EnterHome();
    GoTo(HomeScreenType::Option);
  }

  // The wait lets the effect of one tap finish before the next tap is played.
  void Choose(const std::string& name) { Play("tap " + name + "\nwait 0.7"); }
};

TEST_F(Options, SettingsTakeEffectAndLast) {
  for (const char* name : {"Music/Switch", "Sounds/Switch", "Choices/Low", "Fps30", "Always", "Korean"}) Choose(name);
  EXPECT_FALSE(SoundManager::Instance()->AllowedBGMMode());
  EXPECT_FALSE(SoundManager::Instance()->AllowedSEMode());
  EXPECT_TRUE(AtlasManager::Instance()->GetLocalizeSprite("UIFontTexture", "ShopGems1"));

  // The language choices work again once the change has ended.
  Choose("ChineseTW");
  // The kill restarts the game, so the settings read below come from what was saved and not from
  // the screen's memory.
  Play("tap HomeOptionPanel/Heading/Back\nwait 1\nkill\nuntil TitleMainPanel");
  const auto settings = Saves().GameSettings();
  EXPECT_FALSE(settings->BgmEnable());
  EXPECT_FALSE(settings->SeEnable());
  EXPECT_EQ(settings->GraphicsMode(), GraphicsMode::Low);
  EXPECT_EQ(settings->FrameRateMode(), FrameRateMode::Fps30);
  EXPECT_EQ(settings->StoryAlwaysMode(), StoryAlwaysMode::Always);
  EXPECT_EQ(settings->LocalizeMode(), LocalizeMode::ChineseTW);
}

TEST_F(Options, ClearingTheCacheDownloadsAgainOnlyAfterYes) {
  for (const char* name : {"ClearCache", "Buttons/No"}) Choose(name);
  // The refused dialog has to be gone first, since the next round looks for buttons of the same
  // kind.
  Play("until-gone PopCommonWindow");
  for (const char* name : {"ClearCache", "Buttons/Yes"}) Choose(name);
  Play("until TitleMainPanel 30\nuntil Buttons/Yes 30\nwait 0.7");
  ArriveHome();
}

}  // namespace
}  // namespace home
