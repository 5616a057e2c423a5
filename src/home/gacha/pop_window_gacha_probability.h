#pragma once

#include "ui/dialogs/common/pop_window_base.h"

namespace home {

/// A gacha's prizes, rarities and rates in three scrolling columns, in a frame no taller than they need.
/// `UIPopWindow` keeps the only one.
class PopWindowGachaProbability final : public PopWindowBase {
 public:
  void StartWindow(int titleTextId);
  void StartWindow(const OptionalText& itemNames, const OptionalText& itemRarities, const OptionalText& itemRates,
                   const OptionalText& titleString);
  void SetText(const OptionalText& itemNames, const OptionalText& itemRarities, const OptionalText& itemRates,
               const OptionalText& titleString);

 private:
  /// Below this, the title's ribbon would meet the first line.
  static constexpr float MinFrameHeight = 320;

  void FitFrameToList();

  Ref<RectTransform> scrollRoot, scrollViewport;
  Ref<Text> itemNamesText, itemRaritiesText, itemRatesText;
  FIELDS_WITH(PopWindowBase, scrollRoot, scrollViewport, itemNamesText, itemRaritiesText, itemRatesText)
};

}  // namespace home
