/*
 * Declares a result cell that its owner fills in by turning parts on. The three effect methods
 * share one private switch, so a later call replaces an earlier effect, while the new mark and the
 * point icon are only turned on here.
 */
#pragma once

#include "frame/vocabulary.h"

namespace home {

/// One cell of the grid that ends a multiple draw.
class GachaResultIcon final : public Component {
 public:
  void ShowEffectCopper() { ShowEffect(getEffectCopper); }
  void ShowEffectSilverGold() { ShowEffect(getEffectSilverGold); }
  void ShowEffectRainbow() { ShowEffect(getEffectRainbow); }
  void ShowNewIcon() { newIcon->SetActive(true); }
  void ShowGachaPointIcon() { gachaPointIcon->SetActive(true); }
  Ref<Node> UiIconTransform() const { return uiIconTransform; }

 private:
  void ShowEffect(const Ref<Node>& shown);

  Ref<Node> getEffectCopper, getEffectSilverGold, getEffectRainbow, uiIconTransform, gachaPointIcon, newIcon;
  FIELDS(getEffectCopper, getEffectSilverGold, getEffectRainbow, uiIconTransform, gachaPointIcon, newIcon)
};

}  // namespace home
