/*
 * Builds a text asset that owns copies of its name and bytes.
 */
#include "engine/assets/text_asset.h"

namespace engine {

std::shared_ptr<TextAsset> TextAsset::Decode(std::string_view address, std::string_view bytes) {
  auto asset = std::make_shared<TextAsset>();
  // Without a slash, npos + 1 wraps to 0 and the whole address is the name.
  asset->name = address.substr(address.find_last_of('/') + 1);
  asset->text = bytes;
  return asset;
}

}  // namespace engine
