/*
 * Checks how the graphics settings judge a device, then what a chosen mode does to character
 * animation, render size and frame rate. The later tests change settings and read the effect back
 * from the engine's screen, its clock or the character model.
 */
#include "data/save/player/setting_modes.h"
#include "engine/device/screen.h"
#include "field/run/bodies/models/character_model.h"
#include "frame/graphics/game_settings.h"
#include "support/game_test.h"

namespace frame {
namespace {

using data::GraphicsMode;

// An empty chip name leaves the clock to decide, and 2299 is too slow for Middle. A known chip
// outweighs the clock: the Mali-T880 stays Low at 3000, while the Adreno 650 is High at 2400.
TEST(GraphicsQuality, IsJudgedFromTheProcessorAndTheChip) {
  const struct {
    int megahertz;
    const char* chip;
    GraphicsMode mode;
  } cases[] = {
      {2299, "", GraphicsMode::Low},
      {2200, "Adreno 620", GraphicsMode::Middle},
      {2840, "Mali-G76", GraphicsMode::Middle},
      {3000, "Mali-T880", GraphicsMode::Low},
      {2400, "Adreno 650", GraphicsMode::High},
      {3000, "", GraphicsMode::High},
  };
  for (const auto& c : cases) EXPECT_EQ(GameSettings::JudgeQualityLevel(c.megahertz, c.chip), c.mode) << c.chip;
}

using GraphicsSettings = test::StageTest;

// High comes twice so that the last row proves the stiffness is lifted again after Low.
TEST_F(GraphicsSettings, KeepCharactersStiffBelowHighQuality) {
  const std::pair<GraphicsMode, bool> cases[] = {{GraphicsMode::High, false},
                                                 {GraphicsMode::Middle, true},
                                                 {GraphicsMode::Low, true},
                                                 {GraphicsMode::High, false}};
  for (const auto& [mode, isStiff] : cases) {
    GameSettings::ChangeGraphicsMode(mode, false);
    EXPECT_EQ(field::CharacterModel::IsOffSpringBone(), isStiff) << static_cast<int>(mode);
  }
}

TEST_F(GraphicsSettings, ChangeTheRenderSizeAndTheRateAndLastOverABoot) {
  engine::Screen::SetNativeSize({1080, 2340});
  GameSettings::ChangeGraphicsMode(GraphicsMode::High, false);
  GameSettings::ChangeGraphicsMode(GraphicsMode::Low, false);
  EXPECT_EQ(engine::Screen::Width(), 590);
  GameSettings::ChangeBattleResolution();
  EXPECT_EQ(engine::Screen::Height(), 960);
  GameSettings::ChangeFrameRate(data::FrameRateMode::Fps30);
  // Set behind the settings' back, so the 30 after the boot can only come from the stored mode.
  engine::Time::SetTargetFrameRate(60);

  GameSettings::Boot();
  EXPECT_EQ(engine::Time::TargetFrameRate(), 30);
  GameSettings::ChangeGraphicsMode(GraphicsMode::High, false);
  EXPECT_EQ(engine::Screen::Height(), 1600) << "a boot must not take the reduced size for the native one";
}

}  // namespace
}  // namespace frame
