/*
 * Keeps six option values in plain fields, each read through a getter and overwritten by a
 * `Change...` method that only assigns, without checking the value or writing a file.
 */
#pragma once

#include "data/save/player/setting_modes.h"
#include "data/save/store/local_model.h"

namespace data {

/// The choices of the options screen. Whoever changes one also applies and saves it.
class LocalGameSettings : public LocalModel<LocalGameSettings> {
 public:
  static constexpr std::string_view Name = "LocalGameSettings";
  static constexpr std::string_view FileName = "ECinnpcu3RHaj3XE.bin";

  bool BgmEnable() const { return bgmEnable; }
  bool SeEnable() const { return seEnable; }
  // The type is written `data::LocalizeMode` because inside the class the method hides the enum of
  // the same name; the other mode members do the same for theirs.
  data::LocalizeMode LocalizeMode() const { return localizeMode; }
  data::GraphicsMode GraphicsMode() const { return graphicsMode; }
  data::FrameRateMode FrameRateMode() const { return frameRateMode; }
  data::StoryAlwaysMode StoryAlwaysMode() const { return storyAlwaysMode; }

  void ChangeBgmEnable(bool enable) { bgmEnable = enable; }
  void ChangeSeEnable(bool enable) { seEnable = enable; }
  void ChangeLocalizeMode(data::LocalizeMode mode) { localizeMode = mode; }
  void ChangeGraphicsMode(data::GraphicsMode mode) { graphicsMode = mode; }
  void ChangeFrameRateMode(data::FrameRateMode mode) { frameRateMode = mode; }
  void ChangeStoryAlwaysMode(data::StoryAlwaysMode mode) { storyAlwaysMode = mode; }

 private:
  bool bgmEnable = true;
  bool seEnable = true;
  data::LocalizeMode localizeMode = data::LocalizeMode::Japanease;
  // `None` is 100000, far outside the 0 to 2 of the real levels, so this start value must not be
  // used as an index.
  data::GraphicsMode graphicsMode = data::GraphicsMode::None;
  data::FrameRateMode frameRateMode = data::FrameRateMode::None;
  data::StoryAlwaysMode storyAlwaysMode = data::StoryAlwaysMode::OneTime;
  FIELDS(bgmEnable, seEnable, localizeMode, graphicsMode, frameRateMode, storyAlwaysMode)
};

}  // namespace data
