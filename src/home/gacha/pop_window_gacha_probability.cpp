/*
 * Fills a popup with three parallel text columns and fits its frame to them. Opening restores the
 * original frame and puts the list back at its top, after which the texts are set and the frame is
 * shortened if the viewport has room to spare.
 */
#include "home/gacha/pop_window_gacha_probability.h"

#include "engine/scene/component_type.h"
#include "engine/ui/layout/layout_group.h"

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
  FitFrameToList();
}

void PopWindowGachaProbability::FitFrameToList() {
  // The spare room is taken off the original height, so a frame shortened by an earlier text must
  // be restored before the viewport is measured.
  RestoreFrame();
  // The list's own size follows only at the next layout, so it is measured from its text.
  const float listHeight =
      itemNamesText->PreferredHeight() + scrollRoot->GetComponent<LayoutGroup>()->Padding().Total().y;
  const float spare = scrollViewport->Size().y - listHeight;
  if (spare <= 0) return;
  // With an original frame of 700, a viewport of 500 and a list of 350, the spare 150 gives a
  // frame of 550. A list of 50 would give 250, which is raised to 320.
  const float height = std::max(MinFrameHeight, originWindowRect.height - spare);
  windowFrameTransform->SetSizeDelta({windowFrameTransform->SizeDelta().x, height});
}

}  // namespace home
