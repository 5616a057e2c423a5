/*
 * Registers the cell component and switches its rarity effects, so that one at most is shown.
 */
#include "home/gacha/gacha_result_icon.h"

#include "engine/scene/component_type.h"

namespace home {

REGISTER_COMPONENT(GachaResultIcon)

void GachaResultIcon::ShowEffect(const Ref<Node>& shown) {
  for (const auto& effect : {getEffectCopper, getEffectSilverGold, getEffectRainbow})
    effect->SetActive(effect == shown);
}

}  // namespace home
