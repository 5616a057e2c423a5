#pragma once

#include "home/home_manager.h"
#include "home/shop/home_shop_panel.h"

namespace home {

/// The shop at home, where the header counts up the gems bought.
class ShopScreen final : public PanelScreen<HomeShopPanel> {
 public:
  static constexpr auto Type = HomeScreenType::Shop;

  explicit ShopScreen(HomeManager& manager) : PanelScreen(manager) {}

 private:
  void InitPanel(HomeShopPanel& panel) override {
    panel.Init(Bind([this] { Manager().HeaderReflash(); }), /*gemOnly=*/false);
  }
  void OnShow(HomeScreenType) override { Panel()->Reset(); }
};

}  // namespace home
