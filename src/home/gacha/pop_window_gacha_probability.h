#pragma once

#include "ui/dialogs/common/pop_window_base.h"

namespace home {

/// A gacha's prizes, rarities and rates in three scrolling columns. `UIPopWindow` keeps the only one.
class PopWindowGachaProbability final : public PopWindowBase {
 public:
  void StartWindow(int titleTextId);
  void StartWindow(const OptionalText& itemNames, const OptionalText& itemRarities, const OptionalText& itemRates,
                   const OptionalText& titleString);
  void SetText(const OptionalText& itemNames, const OptionalText& itemRarities, const OptionalText& itemRates,
               const OptionalText& titleString);

 private:
  Ref<RectTransform> scrollRoot;
  Ref<Text> itemNamesText, itemRaritiesText, itemRatesText;
  FIELDS_WITH(PopWindowBase, scrollRoot, itemNamesText, itemRaritiesText, itemRatesText)
};

}  // namespace home
