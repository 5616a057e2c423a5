// Switching between the home's screens, and the bars and marks that go with them.

#include "frame/waiting/touch_block_manager.h"
#include "home/home_manager.h"
#include "home/main/footer_panel.h"
#include "home/main/header_panel.h"
#include "home/main/home_main_panel.h"

namespace home {

// An accepted request masks touches and lets the current screen prepare its leave. Only when that
// screen calls `proceed` is `GoInternal` put into `switcher`, where `OnUpdate` steps it to the
// end.
void HomeManager::GoNextScreen(HomeScreenType nextScreen, Action<> beginFunction, Action<> finishFunction) {
  // `currentScreen` stays `None` until the main screen has loaded, so earlier requests are
  // dropped.
  if (IsSwitching() || nextScreen == currentScreen || currentScreen == HomeScreenType::None) return;
  if (nextScreen == HomeScreenType::None) return;

  const TouchBlockHandle block = TouchBlockManager::Instance()->BeginMaskTrigger();
  // The mask is lifted by the same action that reports the finish, so a screen that never calls
  // `proceed` would leave touches blocked.
  const auto finishAndUnblock = [finishFunction, block] {
    finishFunction();
    TouchBlockManager::Instance()->EndMask(block);
  };
  const auto proceed = [=, this, prevScreen = currentScreen] {
    switcher = GoInternal(prevScreen, nextScreen, beginFunction, finishAndUnblock);
  };
  screens.at(currentScreen)->Leave(nextScreen, Bind(proceed));
}

Routine HomeManager::GoInternal(HomeScreenType prevScreen, HomeScreenType nextScreen, Action<> beginFunction,
                                Action<> finishFunction) {
  beginFunction();
  screens.at(prevScreen)->Hide();
  // Hiding and showing fall in different frames. The background changes in the same frame as the
  // new screen appears.
  co_await NextFrame();

  ChangeHomeBackGroundTexture(nextScreen);
  screens.at(nextScreen)->Show(prevScreen);
  finishFunction();
  ChangeHeaderFooterDisplay(nextScreen);
  // Moves on only now, so `CurrentScreen` still gives the old screen inside `Show` and
  // `finishFunction`. After a switch from `Common` to `Gacha`, `oldScreen` is `Common` and
  // `currentScreen` is `Gacha`.
  oldScreen = std::exchange(currentScreen, nextScreen);
}

void HomeManager::ChangeHeaderFooterDisplay(HomeScreenType screen) {
  using enum HomeScreenType;
  // Every screen listed here shows the header; they differ only in the footer. `None` returns
  // early and leaves both bars as they are. A new screen must be added to one of the groups, or it
  // keeps the bars of the screen before it.
  switch (screen) {
    case Common:
    case Ally:
    case Gacha:
    case Shop:
    case RefineEquipmentList: ShowFooter(); break;
    case EditHeroBox:
    case EditCollectiveEquip:
    case CollectionList:
    case Mission:
    case Option:
    case Fusion:
    case MessageBox: HideFooter(); break;
    default: return;
  }
  ShowHeader();
}

void HomeManager::ShowHeader() {
  // Showing the header also brings back a transition button that was hidden on its own.
  ShowTransitionButton();
  if (headerPanel) headerPanel->ShowHeader();
}

void HomeManager::HideHeader() {
  if (headerPanel) headerPanel->HideHeader();
}

void HomeManager::ShowTransitionButton() {
  if (headerPanel) headerPanel->ShowTransitionButton();
}

void HomeManager::HideTransitionButton() {
  if (headerPanel) headerPanel->HideTransitionButton();
}

void HomeManager::HeaderReflash() {
  if (headerPanel) headerPanel->Reflash(/*immediately=*/false);
}

void HomeManager::ShowFooter() {
  if (footerPanel) footerPanel->ShowFooter();
}

void HomeManager::HideFooter() {
  if (footerPanel) footerPanel->HideFooter();
}

void HomeManager::FooterToggleChange(FooterButtonType type) {
  if (footerPanel) footerPanel->ToggleChange(type);
}

void HomeManager::EnableHeaderFooter() {
  if (headerPanel) headerPanel->EnableButtons();
  if (footerPanel) footerPanel->EnableButtons();
}

void HomeManager::DisabledHeaderFooter() {
  if (headerPanel) headerPanel->DisabledButtons();
  if (footerPanel) footerPanel->DisabledButtons();
}

void HomeManager::ShowNewNoticeIcon() {
  // The panel is none before the main screen's load and after its unload, when a mark has nowhere
  // to show.
  if (const auto panel = MainPanel()) panel->ShowNewNoticeIcon();
}

void HomeManager::HideNewNoticeIcon() {
  if (const auto panel = MainPanel()) panel->HideNewNoticeIcon();
}

void HomeManager::ShowClearMissionIcon() {
  if (const auto panel = MainPanel()) panel->ShowClearMissionIcon();
}

void HomeManager::HideClearMissionIcon() {
  if (const auto panel = MainPanel()) panel->HideClearMissionIcon();
}

}  // namespace home
