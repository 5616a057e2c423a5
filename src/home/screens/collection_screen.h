/*
 * Wraps the collection list panel as a home screen that other screens can reset, with or without
 * naming the tab to show.
 */
#pragma once

#include "home/home_screen.h"
#include "home/lists/home_collection_list_panel.h"

namespace home {

/// The collection. Whoever opens it resets it.
class CollectionScreen final : public PanelScreen<HomeCollectionListPanel> {
 public:
  using Tab = HomeCollectionListPanel::CollectionListScreen;

  static constexpr auto Type = HomeScreenType::CollectionList;

  explicit CollectionScreen(HomeManager& manager) : PanelScreen(manager) {}

  // Both resets do nothing while the screen has no panel.
  void CollectionReset();
  void CollectionResetCategory(Tab toCollectionScreen);

 private:
  void InitPanel(HomeCollectionListPanel& panel) override;
  void OnLeave(HomeScreenType nextScreen) override;
};

}  // namespace home
