#pragma once

#include <string>

#include "frame/vocabulary.h"

namespace engine {
class Image;
}

namespace frame {

/// Keeps the image beside it showing a lettered sprite in the player's language.
class LocalizeImage : public Component {
 public:
  /// Changes nothing when the sprite is not found.
  void SetImage();

 private:
  void WhenCreated() override;
  void EachFrame() override { SetImage(); }

  /// The atlas's name, without a language suffix.
  std::string atlasPath;
  std::string imgFileName;
  /// Leaves the image as designed for a Japanese player.
  bool noConversionJp = false;
  FIELDS(atlasPath, imgFileName, noConversionJp)

  Ref<Image> imgComponent;
  bool wasMadeInJapanese = false;
};

}  // namespace frame
