/*
 * Runs the main home screen: it waits for the panel's models on loading, routes the panel's
 * buttons, and saves on the way out.
 */
#include "home/screens/main_screen.h"

#include "home/departure/equipment_limit.h"
#include "home/home_manager.h"
#include "home/screens/collection_screen.h"

namespace home {

Routine MainScreen::Load() {
  co_await HomeScreen::Load();
  // The panel is polled only after the base load has finished.
  co_await Until([this] { return !Panel()->IsCreating(); });
}

Routine MainScreen::Unload() {
  RemoveWidget();
  co_return;
}

void MainScreen::InitPanel(HomeMainPanel& panel) {
  panel.Init(Bind(&MainScreen::StartRun), SwitchTo(HomeScreenType::Mission), Bind(&MainScreen::OpenCollection),
             SwitchTo(HomeScreenType::MessageBox), SwitchTo(HomeScreenType::Option));
}

void MainScreen::Leave(HomeScreenType, Action<> proceed) {
  if (!Panel()) return;
  Panel()->OutSceneAnimation(Bind([this, proceed] {
    // Saving comes before the change of screen is let through.
    Manager().SaveAll();
    proceed();
  }));
}

void MainScreen::StartRun() {
  // A run starts only if no equipment warning had to be shown.
  if (!DisplayEquipmentHaveCountWarningIfNeeded()) Manager().GoStage();
}

void MainScreen::OpenCollection() {
  const auto showHeroes = [this] {
    Manager().GetScreen<CollectionScreen>().CollectionResetCategory(CollectionScreen::Tab::Character);
  };
  Manager().GoNextScreen(HomeScreenType::CollectionList, nullptr, Bind(showHeroes));
}

}  // namespace home
