/*
 * Turns saved settings into calls on the screen, the main camera, the character models and the
 * frame timer. Each Change method returns early when the value is already saved; otherwise it
 * stores and saves it, and the graphics and frame-rate ones then call their Apply counterpart,
 * which reads the saved value back. Boot applies saved settings directly, or chooses them first
 * when no frame rate has been stored.
 */
#include "frame/graphics/game_settings.h"

#include "data/save/player/local_game_settings.h"
#include "data/save/store/local_model_loader.h"
#include "engine/device/device.h"
#include "field/run/bodies/models/character_model.h"
#include "frame/camera/main_camera.h"
#include "frame/graphics/screen_manager.h"

namespace frame {

using data::FrameRateMode;
using data::GraphicsMode;

namespace {

constexpr int SlowMegahertz = 2300;
constexpr int FastMegahertz = 3000;

std::shared_ptr<data::LocalGameSettings> Saved() { return data::LocalModelLoader::Instance().GameSettings(); }

std::optional<int> BaseHeightOf(GraphicsMode mode) {
  switch (mode) {
    case GraphicsMode::High: return GameSettings::HighResolution;
    case GraphicsMode::Middle: return GameSettings::MidResolution;
    case GraphicsMode::Low: return GameSettings::LowResolution;
    default: return std::nullopt;
  }
}

void SetLowQualityHeight(int baseHeight) {
  // The other modes keep their height, so callers need not check the quality before a run.
  if (Saved()->GraphicsMode() != GraphicsMode::Low) return;
  ScreenManager::Instance()->SetResolutionWithBaseHeight(baseHeight, 1);
}

}  // namespace

void GameSettings::Boot() {
  if (Saved()->FrameRateMode() == FrameRateMode::None) {
    ChangeGraphicsMode(JudgeQualityLevelByDeviceSpec(), true);
    // Storing a frame rate also marks the first run as done: the next boot finds a value other
    // than None and takes the other branch.
    ChangeFrameRate(FrameRateMode::Fps60);
  } else {
    ApplyCurrentGraphicsMode(true);
    ApplyCurrentFrameRate();
  }
}

void GameSettings::ChangeGraphicsMode(GraphicsMode type, bool isBoot) {
  if (type == Saved()->GraphicsMode()) return;
  Saved()->ChangeGraphicsMode(type);
  Saved()->Save();
  ApplyCurrentGraphicsMode(isBoot);
}

void GameSettings::ApplyCurrentGraphicsMode(bool isBoot) {
  const GraphicsMode mode = Saved()->GraphicsMode();
  const auto baseHeight = BaseHeightOf(mode);
  // A mode without a height changes nothing at all, neither screen nor camera.
  if (!baseHeight) return;
  const auto screen = ScreenManager::Instance();
  isBoot ? screen->Boot(*baseHeight) : screen->SetResolutionWithBaseHeight(*baseHeight, 1);

  const bool isHigh = mode == GraphicsMode::High;
  // Set before the camera is looked up, so it takes effect even when there is no main camera yet.
  field::CharacterModel::SetOffSpringBone(!isHigh);
  const auto camera = MainCamera::Find();
  if (!camera) return;
  // The texture takes its size from the screen, so the resolution has to be set before this.
  isHigh ? camera->ChangeRenderTexture(screen->Width(), screen->Height(), 0) : camera->RemoveRenderTexture();
  camera->ChangePostProcessMode(mode != GraphicsMode::Low);
  camera->ChangePostProcessLayer(isHigh);
}

void GameSettings::ChangeFrameRate(FrameRateMode type) {
  if (type == Saved()->FrameRateMode()) return;
  Saved()->ChangeFrameRateMode(type);
  Saved()->Save();
  ApplyCurrentFrameRate();
}

void GameSettings::ApplyCurrentFrameRate() {
  // Whatever is not Fps60 runs at 30.
  Time::SetTargetFrameRate(Saved()->FrameRateMode() == FrameRateMode::Fps60 ? 60 : 30);
}

void GameSettings::ChangeStoryAlwaysMode(data::StoryAlwaysMode type) {
  if (type == Saved()->StoryAlwaysMode()) return;
  Saved()->ChangeStoryAlwaysMode(type);
  Saved()->Save();
}

void GameSettings::ChangeBattleResolution() { SetLowQualityHeight(LowBattleResolution); }
void GameSettings::ChangeNormalResolution() { SetLowQualityHeight(LowResolution); }

GraphicsMode GameSettings::JudgeQualityLevelByDeviceSpec() {
  return JudgeQualityLevel(Device::ProcessorMegahertz(), Device::GraphicsName());
}

GraphicsMode GameSettings::JudgeQualityLevel(int processorMegahertz, std::string_view graphicsName) {
  // Both parts may stand anywhere in the name, so "Adreno (TM) 650" matches although other text
  // lies between them.
  const auto isChip = [graphicsName](std::string_view family, std::string_view model) {
    return graphicsName.find(family) != graphicsName.npos && graphicsName.find(model) != graphicsName.npos;
  };
  // A weak chip outweighs a fast processor: 3100 MHz with a Mali-G71 is Low. The Adreno 620 is
  // excepted, so at 2200 MHz it gets Middle. An Adreno 650 gets High at 2600 MHz, but Low at 2200,
  // because this test comes first.
  const bool isWeak = processorMegahertz < SlowMegahertz || isChip("Mali-", "G71") || isChip("Mali-", "T880");
  if (isWeak && !isChip("Adreno", "620")) return GraphicsMode::Low;
  return processorMegahertz >= FastMegahertz || isChip("Adreno", "650") ? GraphicsMode::High : GraphicsMode::Middle;
}

}  // namespace frame
