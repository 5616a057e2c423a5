/*
 * Connects the collection list panel to the home screens, and puts its choices back when the
 * player returns to the main screen.
 */
#include "home/screens/collection_screen.h"

namespace home {

void CollectionScreen::InitPanel(HomeCollectionListPanel& panel) {
  panel.Init(Tab::Character, SwitchTo(HomeScreenType::Common));
}

void CollectionScreen::CollectionReset() {
  if (const auto panel = Panel()) panel->Reset();
}

void CollectionScreen::CollectionResetCategory(Tab toCollectionScreen) {
  if (const auto panel = Panel()) panel->Reset(toCollectionScreen);
}

void CollectionScreen::OnLeave(HomeScreenType nextScreen) {
  // Any other next screen leaves the chosen tab and category as they were.
  if (nextScreen == HomeScreenType::Common) {
    Panel()->ChangeToggleNotEventNotify(Tab::Character);
    Panel()->ChangeEquipmentCategoryNotEventNotify(ComponentPanelCollectiveEquip::CategoryType::All);
  }
  Panel()->ReleasePoolIcon();
}

}  // namespace home
