/*
 * Remembers at creation whether the player's language was Japanese, then looks up the localized
 * sprite on each update and puts it on the image.
 */
#include "frame/localize/localize_image.h"

#include "data/save/player/setting_modes.h"
#include "engine/scene/component_type.h"
#include "engine/ui/image.h"
#include "frame/localize/atlas_manager.h"
#include "frame/localize/language.h"

namespace frame {

REGISTER_COMPONENT(LocalizeImage)

void LocalizeImage::WhenCreated() {
  imgComponent = GetComponent<Image>();
  wasMadeInJapanese = CurrentLanguage() == data::LocalizeMode::Japanease;
}

void LocalizeImage::SetImage() {
  if ((noConversionJp && wasMadeInJapanese) || !imgComponent) return;
  // While the atlas is still loading this is null, and the image keeps its present sprite.
  if (const auto sprite = AtlasManager::Instance()->GetLocalizeSprite(atlasPath, imgFileName)) {
    imgComponent->SetSprite(sprite);
  }
}

}  // namespace frame
