/*
 * Takes the home from boot to teardown and passes calls on to its stage. Boot loads the stage and
 * music, then the screens one after another while the server request runs beside them, and waits
 * for that request before it sets the notice marks. Screen switches live in one routine that the
 * update steps, and saving on pause or quit is held back while it runs.
 */
#include "home/home_manager.h"

#include "data/master/ids/home_ids.h"
#include "data/save/store/local_model_loader.h"
#include "engine/assets/assets.h"
#include "engine/core/pending.h"
#include "engine/core/per_boot.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "frame/camera/main_camera.h"
#include "frame/resources/asset_scene_manager.h"
#include "frame/sound/sound_manager.h"
#include "home/departure/battle_scene_preload.h"
#include "home/refresh/home_server_refresh.h"
#include "home/refresh/icon_resource_loader.h"
#include "home/stage/home_stage_settings.h"
#include "ui/dialogs/ui_pop_window.h"
#include "ui/toolkit/transitions/switch_field_transition.h"

namespace home {
namespace {

constexpr std::string_view ModelingCameraAddress = "Prefab/UI/HomeModelingCamera";
/// Above and behind the main camera, so that neither sees what the other does.
constexpr float ModelingCameraDistance = 100;
constexpr float MusicFadeSeconds = 0.5f;

struct BootState {
  bool firstBoot = true;
};

// Kept outside the manager, so that a manager made later still knows whether a boot has been
// completed.
PerBoot<BootState> bootState;

Routine StartMusic() {
  const auto sound = SoundManager::Instance();
  co_await sound->Preload(SoundId::HomeMusic);
  sound->Play(SoundId::HomeMusic, /*fadeout=*/true, MusicFadeSeconds);
}

}  // namespace

Ref<HomeManager> HomeManager::Create(Ref<Node> parent) {
  return Node::Create("HomeManager", parent)->AddComponent<HomeManager>();
}

void HomeManager::ResetHome() { bootState->firstBoot = true; }

HomeManager::HomeManager() : serverRefresh(std::make_unique<HomeServerRefresh>()) {}

// Defined here, where the types behind the `unique_ptr` members are complete; the header only
// declares them.
HomeManager::~HomeManager() = default;

void HomeManager::OnCreateSingleton() {
  CreateScreens();
  // The event also reports the return from a pause, which needs no save.
  pauseListener = Engine::OnPause().Add(Bind([this](bool isPaused) {
    if (isPaused) SaveIfAtRest();
  }));
  quitListener = Engine::OnQuit().Add(Bind(&HomeManager::SaveIfAtRest));
}

void HomeManager::OnDestroySingleton() {
  Engine::OnPause().Remove(pauseListener);
  Engine::OnQuit().Remove(quitListener);
}

Routine HomeManager::Boot() {
  if (bootState->firstBoot) IconResourceLoader();
  CreateModelingCamera();
  co_await LoadStage();
  co_await StartMusic();
  MainCamera::Find()->InitHome();

  const auto widgets = UIManager::Instance();
  transition = widgets->CreateUIWidget<SwitchFieldTransition>(widgets->FrontContainer());
  transition->Init();

  // The request is not awaited here, so it overlaps the loading of the screens. One that is still
  // running is kept instead of being started twice.
  if (initServerCoroutine.IsDone()) {
    StartRoutine(initServerCoroutine = serverRefresh->InitLoadServerData(bootState->firstBoot));
  }
  co_await LoadHomeMain();
  co_await LoadHomeHeaderFooter();
  co_await LoadOtherScreens();
  // The marks below need both the main panel and the server's answers, so the two paths meet here.
  co_await Until([this] { return initServerCoroutine.IsDone(); });

  serverRefresh->ExistNewNotice() ? ShowNewNoticeIcon() : HideNewNoticeIcon();
  serverRefresh->ExistClearedMissionNotice() ? ShowClearMissionIcon() : HideClearMissionIcon();
  // Cleared last, so a boot that stops halfway still counts as the first when it is tried again.
  bootState->firstBoot = false;
}

void HomeManager::CreateModelingCamera() {
  const Ref<Node> node = Assets::Get<Template>(ModelingCameraAddress)->Instantiate(GetNode());
  node->SetName("HomeModelingCamera");
  const Node& main = Camera::Main()->GetNode();
  // With the main camera at the origin, up along y and forward along z, this gives (0, 100, -100).
  node->SetPosition(main.Position() + (main.Up() - main.Forward()) * ModelingCameraDistance);
  homeModelingCamera = node->GetComponent<Camera>();
}

Routine HomeManager::LoadStage() {
  // A failed load is never delivered: its error dialog restarts the game.
  const Pending<Scene> loaded;
  AssetSceneManager::Instance()->LoadHomeScene(/*activateOnLoad=*/true,
                                               [loaded](Scene scene, const ResourceHandlePtr&) {
                                                 if (scene) loaded(scene);
                                               });
  const Scene scene = co_await loaded;
  // `StageSettings` searches below this node, so it must be set before the background is changed.
  sceneRoot = scene.Root();
  ChangeHomeBackGroundTexture(HomeScreenType::Common);
  scene.MakeActive();
}

void HomeManager::OnUpdate() {
  // A copy, since a step may start the next switch.
  Routine(switcher).Step();
}

Routine HomeManager::Destroy() {
  // On the way to a run, the battle scenes are made active before the home's own scene is
  // unloaded.
  if (battleScenes) co_await ActivateBattleScenes();
  co_await UnloadHomeMain();
  initServerCoroutine.Stop();

  const auto widgets = UIManager::Instance();
  // The member is emptied as the widget goes, so `GetTransition` gives none from here on.
  widgets->DestroyUIWidget(std::exchange(transition, nullptr));
  UIPopWindow::DestroyPopWindows();
  serverRefresh->DestroyLoginBonusPanel();
  GetNode().Destroy();
  widgets->ClearCacheObject();
}

void HomeManager::SaveAll() { LocalModelLoader::Instance().Save(); }

// Saves nothing before the main screen has loaded or while a switch is running.
void HomeManager::SaveIfAtRest() {
  if (CanSave()) SaveAll();
}

// Looks the settings up on first use and keeps them. Until the stage is loaded it returns none and
// searches again at the next call, which is why the callers below test the result.
Ref<HomeStageSettings> HomeManager::StageSettings() {
  if (!stageSettings && sceneRoot) {
    const Ref<Node> node = sceneRoot->FindDescendant("HomeSettings");
    if (node) stageSettings = node->GetComponent<HomeStageSettings>();
  }
  return stageSettings;
}

void HomeManager::ChangeHomeBackGroundTexture(HomeScreenType nextScreen) {
  // The stage learns only whether the screen is the main one: going from `Gacha` to `Shop` passes
  // false both times.
  if (const auto stage = StageSettings()) stage->ChangeBackGround(nextScreen == HomeScreenType::Common);
}

void HomeManager::ApplyFormationLayout(bool existAlly) {
  if (const auto stage = StageSettings()) stage->ApplyLayout(existAlly);
}

void HomeManager::AssignHero(Node& target) {
  if (const auto stage = StageSettings()) stage->AssignHero(target);
}

void HomeManager::AssignAlly(Node& target) {
  if (const auto stage = StageSettings()) stage->AssignAlly(target);
}

}  // namespace home
