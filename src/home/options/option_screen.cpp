/*
 * Shows the options panel at home, runs its account transfer callbacks as this screen's action,
 * and saves on leaving when the manager permits it.
 */
#include "home/options/option_screen.h"

#include "home/home_manager.h"
#include "home/options/device_migration.h"

namespace home {

Ref<UIWidget> OptionScreen::CreateWidget() {
  return HomeOptionPanel::Create(
      UIManager::Instance()->BaseContainer(), /*isTitleBoot=*/false, /*index=*/0,
      Bind([this] { StartAction(SendDeviceMigration(nullptr)); }),
      Bind([this](const std::string& code) { StartAction(ReceiveDeviceMigration(code, {}, nullptr)); }),
      Bind(&OptionScreen::GoBack));
}

void OptionScreen::OnLeave(HomeScreenType) {
  if (Manager().CanSave()) Manager().SaveAll();
}

void OptionScreen::GoBack() {
  // A press during a language load is dropped, not queued.
  if (!Panel()->IsLocalizeLoading()) Manager().GoNextScreen(HomeScreenType::Common);
}

}  // namespace home
