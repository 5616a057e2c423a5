#pragma once

#include "frame/widgets/ui_manager.h"
#include "home/home_screen_type.h"

namespace home {

class HomeManager;

/// The controller's side of one home screen. A panel only shows things and reports taps; its screen makes it, says what
/// its buttons do, and runs their requests. `HomeManager` owns one of each, and alone loads, shows and hides them.
class HomeScreen : public Tracked {
 public:
  /// Makes the panel, and waits until it is initialised.
  virtual Routine Load();
  /// Removes the panel, and stops the running action.
  virtual Routine Unload();

  virtual void Show(HomeScreenType prevScreen);
  virtual void Hide();
  /// Prepares a switch away from this screen, which starts when `proceed` is called.
  virtual void Leave(HomeScreenType nextScreen, Action<> proceed);

  bool IsActionRunning() const { return action.IsRunning(); }

 protected:
  explicit HomeScreen(HomeManager& manager);

  virtual Ref<UIWidget> CreateWidget() = 0;
  /// Just before the widget is removed.
  virtual void DestroyWidget() = 0;
  /// Just after the panel has been activated.
  virtual void OnShow(HomeScreenType /*prevScreen*/) {}
  /// Just before the panel is deactivated, which also happens once after its load.
  virtual void OnHide() {}
  /// When a switch away has been accepted.
  virtual void OnLeave(HomeScreenType /*nextScreen*/) {}

  HomeManager& Manager() const { return *manager; }
  /// None outside the time from load to unload.
  Ref<UIWidget> Widget() const { return widget; }
  /// For a button that only leads to another screen.
  Action<> SwitchTo(HomeScreenType screen) const;
  /// Has the engine step a request, even while the panel is hidden. Ignored while the last one runs.
  void StartAction(Routine routine);
  void RemoveWidget();

 private:
  Ref<HomeManager> manager;
  Ref<UIWidget> widget;
  Routine action;
};

/// A screen whose panel is a `PanelType`, which has a `Destroy()`.
template <class PanelType>
class PanelScreen : public HomeScreen {
 public:
  /// None outside the time from load to unload.
  Ref<PanelType> Panel() const { return Widget().template As<PanelType>(); }

 protected:
  using HomeScreen::HomeScreen;

  /// Hands the new panel its actions. Those that capture `this` need `Bind`.
  virtual void InitPanel(PanelType& /*panel*/) {}

  /// Each new panel goes behind those made before.
  Ref<UIWidget> CreateWidget() override {
    const auto widgets = UIManager::Instance();
    const Ref<PanelType> panel = widgets->CreateUIWidget<PanelType>(widgets->BaseContainer(), 0);
    InitPanel(*panel);
    return panel;
  }
  void DestroyWidget() override { Panel()->Destroy(); }
};

}  // namespace home
