#pragma once

#include "data/master/rows/offers.h"
#include "ui/toolkit/ui_control_base.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace home {

/// One product's tile in the shop.
class ElementShopContents final : public UIControlBase {
 public:
  using UIControlBase::Init;
  void Init(int shopItemId, Action<int> clickFunc);
  /// Writes the price, in red when the player cannot pay it.
  void SetPanel();

 private:
  Ref<Image> frameImage;
  Ref<Button> contentButton;
  Ref<Image> productImage, additiveProductImage, amountImage;
  Ref<Text> priceText;
  FIELDS(frameImage, contentButton, productImage, additiveProductImage, amountImage, priceText)

  RowPtr<MasterShop> masterShopItem;
};

}  // namespace home
