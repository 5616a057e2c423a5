#pragma once

#include "home/home_screen.h"
#include "home/options/home_option_panel.h"

namespace home {

/// The options at home. Its action is an account transfer, in either direction.
class OptionScreen final : public PanelScreen<HomeOptionPanel> {
 public:
  static constexpr auto Type = HomeScreenType::Option;

  explicit OptionScreen(HomeManager& manager) : PanelScreen(manager) {}

 private:
  Ref<UIWidget> CreateWidget() override;
  void OnShow(HomeScreenType) override { Panel()->Reset(); }
  void OnLeave(HomeScreenType nextScreen) override;
  void GoBack();
};

}  // namespace home
