#include "app/app_main.h"

#include "backend/bridges/review_manager.h"
#include "backend/bridges/sns_contributor.h"
#include "backend/commands/login/setting_control.h"
#include "backend/commands/queue/communication_manager.h"
#include "backend/commands/state/communication_local_storage.h"
#include "backend/store/purchase_manager.h"
#include "data/master/ids/text_ids.h"
#include "data/master/ids/title_ids.h"
#include "data/master/master_loader.h"
#include "data/master/rows/sounds.h"
#include "data/save/player/local_game_settings.h"
#include "data/save/store/local_model_loader.h"
#include "devtools/developer_tools.h"
#include "engine/assets/content_cache.h"
#include "engine/assets/downloadable_content.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/pending.h"
#include "engine/scene/component_type.h"
#include "frame/boot/app_splash.h"
#include "frame/camera/camera_effect.h"
#include "frame/effects/effect_pools.h"
#include "frame/graphics/game_settings.h"
#include "frame/graphics/screen_manager.h"
#include "frame/localize/atlas_manager.h"
#include "frame/localize/language.h"
#include "frame/resources/addressable_initializer.h"
#include "frame/resources/asset_scene_manager.h"
#include "frame/resources/resource_loader.h"
#include "frame/resources/resource_manager.h"
#include "frame/resources/resource_preloader.h"
#include "frame/scenes/game_scene_manager.h"
#include "frame/sound/sound_manager.h"
#include "frame/waiting/loading_animation_manager.h"
#include "frame/waiting/touch_block_manager.h"
#include "frame/widgets/ui_manager.h"
#include "home/home_manager.h"
#include "ui/dialogs/common/pop_common_error_window.h"
#include "ui/dialogs/ui_pop_window.h"
#include "ui/toolkit/icons/ui_icon_pool.h"

namespace app {

REGISTER_COMPONENT(AppMain)

namespace {

constexpr int TitleMusicId = 1;
constexpr const char* ActionViewerSceneAddress = "Scenes/Dev/ActionViewer";
constexpr const char* StoreHarnessSceneAddress = "Scenes/Dev/StoreHarness";

/// Calls a manager's member functions in turn, if the manager exists.
template <class Manager, class... Results>
void IfExists(Results (Manager::*... steps)()) {
  if (const auto manager = Manager::Instance()) (((*manager).*steps)(), ...);
}

/// A notice whose one button starts the game again, and which cannot be closed otherwise.
Ref<PopCommonErrorWindow> OfferRestart(int textId, int titleId, int buttonId) {
  if (const auto touches = TouchBlockManager::Instance()) touches->ClearMask();
  const auto notice = UIPopWindow::PopErrorInstance();
  notice->StartOneButtonWindow(textId, titleId, [] { GameMain::Instance()->Restart(); });
  notice->SetButtonText(MasterLoader::GetLocalizedText(buttonId));
  notice->HideCloseButton();
  return notice;
}

/// Nothing can go on without its scene.
void OfferRestartAfterFailedLoad() {
  OfferRestart(TextId::LoadFailedText, TextId::ConnetingErrorTitle, TextId::ConnetingErrorExitButton);
}

/// Once for a run of failures, since a full disk fails every save until room is made. Before the texts are there,
/// only stderr hears of it.
void TellNotSaved() {
  // Neither the texts nor the dialog, which asks for some, can be had before.
  if (!MasterLoader::FindText(TextId::NotSavedText)) return;
  const auto notice = UIPopWindow::PopErrorInstance();
  if (notice->GetNode().IsActiveSelf()) return;
  notice->StartOneButtonWindow(MasterLoader::GetLocalizedText(TextId::NotSavedText),
                               MasterLoader::GetLocalizedText(TextId::NotSavedTitle));
}

/// Saves that cannot be read are the player's account all the same: the game neither starts afresh over them nor
/// touches them, and Retry starts again to read them once they are mended. Support opens the inquiry form with the
/// player's id, when it can be read.
void TellSavesDamaged() {
  OfferRestart(TextId::SavesDamagedText, TextId::SavesDamagedTitle, TextId::ConnetingErrorRetryButton)
      ->HideBackupButton();
}

}  // namespace

Routine AppMain::OnStart() {
  ResourceManager::Instance()->OnSceneLoadFailed().Add([](const std::string&) { OfferRestartAfterFailedLoad(); });
  LocalModelLoader::OnSaveFailed().Add(TellNotSaved);
  const Pending<> splashEnded;
  AppSplash::Create()->Play(splashEnded);
  co_await splashEnded;
  co_await StartContentSystem(/*isRestart=*/false);
  co_await StartCommon();
}

Routine AppMain::OnRestart() {
  if (const auto scenes = GameSceneManager::Instance()) co_await scenes->Shutdown();
  ResetManagers();
  if (doClearCache) co_await ClearDownloads();
  co_await StartContentSystem(/*isRestart=*/true);
  co_await StartCommon();
}

Routine AppMain::StartContentSystem(bool isRestart) {
  const Pending<> started;
  AddressableInitializer::Init(isRestart, started);
  co_await started;
}

Routine AppMain::StartCommon() {
  co_await LocalModelLoader::Instance().Load();
  ApplyLanguageOption();
  GameSettings::Boot();
  co_await MasterLoader::Instance()->BootIncludedMaster();
  // A redirection to a test title lasts across restarts.
  if (auto& title = PlayFabSettingControl::Instance(); !title.IsForwardConnect()) title.SetTitleIdProduct();
  co_await AtlasManager::Instance()->LoadCommonAtlas();
  co_await AtlasManager::Instance()->LoadLocalizeAtlas(CurrentLanguage());
  co_await StartSound();
  LoadingAnimationManager::Instance()->Initialize();
  TouchBlockManager::Instance()->Initialize();
  if (LocalModelLoader::Instance().IsDamaged()) {
    TellSavesDamaged();
    co_return;
  }
  if (options.dev) OpenDeveloperTools();
  if (options.scene.empty()) {
    GameSceneManager::Instance()->Boot(GameSceneType::Title);
  } else {
    StartDeveloperScene();
  }
}

void AppMain::StartDeveloperScene() {
  // A developer scene comes without the title, which would log in and download: it reads the compiled content.
  Log::SetEnabled(true);
  DownloadableContent::MountLocalBundles(DefaultContentFolder());
  const std::string address = options.scene == "viewer" ? ActionViewerSceneAddress : StoreHarnessSceneAddress;
  ResourceLoader::Instance()->LoadScene(address, /*activateOnLoad=*/true, LoadSceneMode::Additive, nullptr);
}

void AppMain::ApplyLanguageOption() {
  const auto& saves = LocalModelLoader::Instance();
  const auto language = ParseLanguageTag(options.language);
  if (!language) return;
  const auto settings = saves.GameSettings();
  settings->ChangeLocalizeMode(*language);
  // Damaged saves are not written, and hear the option again at each retry. Otherwise only once: a restart keeps
  // what the player has chosen since.
  if (saves.IsDamaged()) return;
  options.language.clear();
  settings->Save();
}

Routine AppMain::StartSound() {
  const auto sound = SoundManager::Instance();
  const auto settings = LocalModelLoader::Instance().GameSettings();
  sound->Init();
  sound->SetAllowedBGMMode(settings->BgmEnable());
  sound->SetAllowedSEMode(settings->SeEnable());
  co_await sound->Preload(TitleMusicId);
  if (!sound->IsPreloaded(TitleMusicId)) co_return;
  sound->Play(TitleMusicId, /*fadeout=*/true);
  co_await ResourcePreloader::Instance()->PreloadSounds(MasterSoundCategory::SE, MasterSoundUseCase::Common);
}

void AppMain::ResetManagers() {
  IfExists(&AssetSceneManager::Reset);
  IfExists(&AtlasManager::Reset);
  IfExists(&CommunicationManager::CommandClear);
  IfExists(&EffectPools::Reset);
  IfExists(&TouchBlockManager::Destroy);
  IfExists(&CameraEffect::ResetShake);
  CommunicationLocalStorage::Instance().Reset();
  IfExists(&LoadingAnimationManager::EndAll);
  HomeManager::ResetHome();
  IfExists(&SoundManager::Reset);
  IfExists(&UIIconPool::Reset);
  IfExists(&ScreenManager::Reset);
  IfExists(&SnsContributor::Reset);
  IfExists(&MasterLoader::Reset);
  IfExists(&ResourcePreloader::LoadCancelAll, &ResourcePreloader::ForceUnloadAll);
  IfExists(&ResourceManager::LoadCancelAll, &ResourceManager::UnloadAll);
  AddressableInitializer::Reset();
  IfExists(&UIManager::Reset);
  LocalModelLoader::Instance().Unload();
  IfExists(&PurchaseManager::Reset);
  IfExists(&ReviewManager::Reset);
}

Routine AppMain::ClearDownloads() {
  co_await NextFrame();
  ContentCache::Clear();
  doClearCache = false;
  co_await NextFrame();
  DownloadableContent::Reset();
  co_await NextFrame();
}

}  // namespace app
