#include "home/gacha/pop_window_gacha_probability.h"

namespace home {

REGISTER_COMPONENT(PopWindowGachaProbability)

void PopWindowGachaProbability::StartWindow(int titleTextId) {
  RestoreFrame();
  scrollRoot->SetAnchoredPosition({scrollRoot->AnchoredPosition().x, 0});
  Open(TitleOrDefault(titleTextId));
}

void PopWindowGachaProbability::StartWindow(const OptionalText& itemNames, const OptionalText& itemRarities,
                                            const OptionalText& itemRates, const OptionalText& titleString) {
  StartWindow(0);
  SetText(itemNames, itemRarities, itemRates, titleString);
}

void PopWindowGachaProbability::SetText(const OptionalText& itemNames, const OptionalText& itemRarities,
                                        const OptionalText& itemRates, const OptionalText& titleString) {
  SetLabel(itemNamesText, itemNames);
  SetLabel(itemRaritiesText, itemRarities);
  SetLabel(itemRatesText, itemRates);
  SetLabel(titleText, titleString);
}

}  // namespace home
