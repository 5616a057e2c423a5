/*
 * Carries a screen's panel from creation through showing and hiding to removal, with hooks that
 * derived screens fill in. Showing and hiding do nothing without a panel, and a request started by
 * the screen ends when the panel is removed.
 */
#include "home/home_screen.h"

#include "home/home_manager.h"

namespace home {

HomeScreen::HomeScreen(HomeManager& manager) : manager(manager) {}

Routine HomeScreen::Load() {
  widget = CreateWidget();
  co_await Until([this] { return widget->IsInitialized(); });
}

Routine HomeScreen::Unload() {
  RemoveWidget();
  co_await NextFrame();
}

void HomeScreen::RemoveWidget() {
  if (widget) {
    DestroyWidget();
    // Some panels have removed themselves by now.
    if (widget && widget->CurrentState() != UIWidget::State::Removed) UIManager::Instance()->DestroyUIWidget(widget);
  }
  widget = nullptr;
  action.Stop();
}

void HomeScreen::Show(HomeScreenType prevScreen) {
  if (!widget) return;
  widget->GetNode().SetActive(true);
  OnShow(prevScreen);
}

void HomeScreen::Hide() {
  if (!widget) return;
  OnHide();
  widget->GetNode().SetActive(false);
}

void HomeScreen::Leave(HomeScreenType nextScreen, Action<> proceed) {
  OnLeave(nextScreen);
  proceed();
}

Action<> HomeScreen::SwitchTo(HomeScreenType screen) const {
  return Bind([this, screen] { manager->GoNextScreen(screen); });
}

void HomeScreen::StartAction(Routine routine) {
  // The manager runs the routine because its node stays active when the panel is hidden. A second
  // request is dropped, not queued.
  if (!IsActionRunning()) manager->StartRoutine(action = std::move(routine));
}

}  // namespace home
