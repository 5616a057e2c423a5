#pragma once

#include <map>
#include <memory>

#include "frame/core/singleton_behaviour.h"
#include "home/home_screen.h"

namespace engine {
class Camera;
}
namespace frame {
class TouchBlockHandle;
}
namespace ui {
class SwitchFieldTransition;
}

namespace home {

class BattleScenePreload;
class FooterPanel;
class HeaderPanel;
class HomeMainPanel;
class HomeServerRefresh;
class HomeStageSettings;

/// The controller of the home scene. It makes every screen at its boot, switches between them, and sends the player
/// into a run. What a screen's buttons do is told by its `HomeScreen`.
class HomeManager : public SingletonBehaviour<HomeManager> {
 public:
  using HomeScreenType = home::HomeScreenType;
  using FooterButtonType = home::FooterButtonType;

  static Ref<HomeManager> Create(Ref<Node> parent);
  /// Makes the next boot a first one: it fills the icon pool, and asks for the login bonus whatever the date.
  static void ResetHome();

  HomeManager();
  ~HomeManager() override;

  Routine Boot();
  Routine Begin() { co_return; }
  void OnUpdate();
  Routine Destroy();

  // Screens

  /// The only way to change screens. Ignored during a switch, and for the screen already shown. `beginFunction` runs
  /// before the old screen is hidden, and `finishFunction` after the new one is shown.
  void GoNextScreen(HomeScreenType nextScreen, Action<> beginFunction = nullptr, Action<> finishFunction = nullptr);
  /// Starts a run, unless a switch, a request to the back end or an account transfer is under way.
  void GoStage();
  bool IsSwitching() const { return switcher.IsRunning(); }
  HomeScreenType CurrentScreen() const { return currentScreen; }
  HomeScreenType OldScreen() const { return oldScreen; }

  /// The screen of that class, which names its place as `static constexpr auto Type`.
  template <std::derived_from<HomeScreen> T>
  T& GetScreen() const {
    return dynamic_cast<T&>(*screens.at(T::Type));
  }

  // Saving

  void SaveAll();
  bool CanSave() const { return isLoaded && !IsSwitching(); }

  // The bars and the main screen's notice marks. Each does nothing while its widget does not exist.

  void ChangeHeaderFooterDisplay(HomeScreenType screen);
  void ShowHeader();
  void HideHeader();
  void ShowFooter();
  void HideFooter();
  void ShowTransitionButton();
  void HideTransitionButton();
  void EnableHeaderFooter();
  void DisabledHeaderFooter();
  /// Acts as a tap on that tab.
  void FooterToggleChange(FooterButtonType type);
  void HeaderReflash();

  void ShowNewNoticeIcon();
  void HideNewNoticeIcon();
  void ShowClearMissionIcon();
  void HideClearMissionIcon();

  // The stage

  /// The models that panels show stand below this camera, and a `ModelView` shows what it sees.
  Ref<Camera> HomeModelingCamera() const { return homeModelingCamera; }
  Ref<ui::SwitchFieldTransition> GetTransition() const { return transition; }
  Ref<HomeStageSettings> StageSettings();
  void ChangeHomeBackGroundTexture(HomeScreenType nextScreen);
  void ApplyFormationLayout(bool existAlly);
  void AssignHero(Node& target);
  void AssignAlly(Node& target);

 private:
  void OnCreateSingleton() override;
  void OnDestroySingleton() override;

  void CreateScreens();
  template <class... Screens>
  void AddScreens();
  void CreateModelingCamera();
  Routine LoadStage();
  Routine LoadHomeMain();
  Routine LoadHomeHeaderFooter();
  Routine LoadOtherScreens();
  Routine UnloadHomeMain();
  Routine UnloadHomeHeaderFooter();
  Routine UnloadOtherScreens();
  void SaveIfAtRest();

  Routine GoInternal(HomeScreenType prevScreen, HomeScreenType nextScreen, Action<> beginFunction,
                     Action<> finishFunction);
  Routine GoStageInternal(TouchBlockHandle maskHandle);
  Routine ActivateBattleScenes();
  Ref<HomeMainPanel> MainPanel() const;

  std::map<HomeScreenType, std::unique_ptr<HomeScreen>> screens;
  HomeScreenType currentScreen = HomeScreenType::None;
  HomeScreenType oldScreen = HomeScreenType::None;
  /// A screen switch, or the way to a run.
  Routine switcher;
  bool isLoaded = false;
  Event<>::ListenerId pauseListener = 0, quitListener = 0;

  Ref<HeaderPanel> headerPanel;
  Ref<FooterPanel> footerPanel;
  Ref<ui::SwitchFieldTransition> transition;
  Ref<Camera> homeModelingCamera;
  Ref<Node> sceneRoot;
  Ref<HomeStageSettings> stageSettings;

  std::unique_ptr<HomeServerRefresh> serverRefresh;
  Routine initServerCoroutine;
  /// From the start of the way to a run until its scenes are active.
  std::unique_ptr<BattleScenePreload> battleScenes;
};

}  // namespace home
