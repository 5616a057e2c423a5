#pragma once

#include <string_view>

namespace data {
enum class FrameRateMode;
enum class GraphicsMode;
enum class StoryAlwaysMode;
}  // namespace data

namespace frame {

/// Applies the player's quality, frame-rate and story settings. Each `Change` saves a new value and ignores the old.
class GameSettings {
 public:
  static constexpr int HighResolution = 1600;
  static constexpr int MidResolution = 1280;
  static constexpr int LowResolution = 1280;
  static constexpr int LowBattleResolution = 960;
  static constexpr int HighWorldResolution = 1280;

  /// On the first run it judges the quality from the device.
  static void Boot();

  static void ChangeGraphicsMode(data::GraphicsMode type, bool isBoot);
  static void ApplyCurrentGraphicsMode(bool isBoot);
  static void ChangeFrameRate(data::FrameRateMode type);
  static void ApplyCurrentFrameRate();
  static void ChangeStoryAlwaysMode(data::StoryAlwaysMode type);

  // Low quality draws a run smaller still.
  static void ChangeBattleResolution();
  static void ChangeNormalResolution();

  static data::GraphicsMode JudgeQualityLevelByDeviceSpec();
  static data::GraphicsMode JudgeQualityLevel(int processorMegahertz, std::string_view graphicsName);
};

}  // namespace frame
