/*
 * Fills one shop tile from its master row and reports taps with the item's id.
 */
#include "home/shop/element_shop_contents.h"

#include <fmt/format.h>

#include "data/master/master_loader.h"
#include "engine/scene/component_type.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/localize/atlas_manager.h"
#include "home/shop/home_shop_panel.h"
#include "ui/toolkit/text_util.h"

namespace home {

REGISTER_COMPONENT(ElementShopContents)

namespace {

void ShowIfFound(Image& image, std::string_view atlas, std::string_view name) {
  // Without a sprite of that name the image keeps the one it has.
  if (const auto sprite = AtlasManager::Instance()->GetLocalizeSprite(atlas, name)) image.SetSprite(sprite);
}

}  // namespace

void ElementShopContents::Init(int shopItemId, Action<int> clickFunc) {
  // The row is stored first, because SetPanel reads it.
  masterShopItem = MasterLoader::LoadShop(shopItemId);
  const MasterShop& row = *masterShopItem;
  ShowIfFound(*frameImage, row.atlasPath, row.frameImagePath);
  ShowIfFound(*productImage, row.atlasPath, row.productImagePath);
  ShowIfFound(*additiveProductImage, row.atlasPath, row.additiveProductImagePath);
  ShowIfFound(*amountImage, row.fontAtlasPath, row.amountImagePath);
  RegisterClickFunction(contentButton, [clickFunc, shopItemId] { clickFunc(shopItemId); });
  SetPanel();
  Init();
}

// Checks the cost anew on each call, so calling it again after the balance changes updates the
// colour. An affordable price of 12500 is written as 12,500.
void ElementShopContents::SetPanel() {
  const int price = masterShopItem->buyPrice;
  priceText->SetText(HomeShopPanel::CheckEnoughCost(*masterShopItem) ? fmt::format("{}", fmt::group_digits(price))
                                                                     : TextUtil::RichTextRed(price));
}

}  // namespace home
