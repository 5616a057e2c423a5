// The way from the home into a run.

#include "backend/commands/queue/communication_manager.h"
#include "backend/commands/state/communication_local_storage.h"
#include "data/master/master_loader.h"
#include "data/master/rows/game_parameter.h"
#include "data/master/rows/stages.h"
#include "data/save/models.h"
#include "frame/scenes/game_scene_manager.h"
#include "frame/sound/sound_manager.h"
#include "home/departure/battle_scene_preload.h"
#include "home/home_manager.h"
#include "home/main/home_main_panel.h"
#include "ui/toolkit/transitions/switch_field_transition.h"

namespace home {
namespace {

/// How long the party's send-off shows before the fade.
constexpr int SendOffFrames = 46;
constexpr float FadeSeconds = 0.5f;

// Either value alone, the migration code or the migration account, is enough to keep `GoStage`
// from starting.
bool IsAccountMoving() {
  const auto& mirror = CommunicationLocalStorage::Instance();
  return !mirror.MigrationCode().empty() || !mirror.MigrationAccount().empty();
}

}  // namespace

void HomeManager::GoStage() {
  // The checks come before any side effect, so a refused call leaves no preload, sound or touch
  // block behind.
  if (IsSwitching() || CommunicationManager::Instance()->IsExecuting() || IsAccountMoving()) return;

  // The load starts ahead of the send-off and the fade, so their running time is also loading
  // time. It must be set before `GoStageInternal` runs, which waits on it.
  battleScenes = std::make_unique<BattleScenePreload>(MasterLoader::LoadStartupData()->stageId);
  SoundManager::Instance()->Play(SoundId::JingleSE);
  const TouchBlockHandle block = TouchBlockManager::Instance()->BeginMaskTrigger();
  SaveAll();
  if (const auto panel = MainPanel()) panel->CharacterStageGoAction();
  switcher = GoStageInternal(block);
}

Routine HomeManager::GoStageInternal(TouchBlockHandle maskHandle) {
  for (int frame = 0; frame < SendOffFrames; ++frame) co_await NextFrame();
  transition->StartTransitionBlack(FadeSeconds);
  co_await Until([this] { return transition->IsFillTransitionColor(); });
  // Has to name the same stage as the preload made in `GoStage`; both read it from the startup
  // data.
  LocalModelLoader::Instance().Field()->FieldInfo()->masterStageId = MasterLoader::LoadStartupData()->stageId;

  // After a failed load this is as far as it goes: the error dialog restarts the game.
  co_await Until([this] { return battleScenes->IsLoaded(); });
  co_await ActivateBattleScenes();

  // The home's screens go only once the battle scenes are active, and the touch mask stays until
  // the last of them is unloaded.
  co_await UnloadHomeHeaderFooter();
  co_await UnloadHomeMain();
  co_await UnloadOtherScreens();
  TouchBlockManager::Instance()->EndMask(maskHandle);
  GameSceneManager::Instance()->ChangeScene(GameSceneType::Field);
}

Routine HomeManager::ActivateBattleScenes() {
  co_await battleScenes->Activate();
  // Dropped only after the activation has finished; `GoStageInternal` does not read the preload
  // again after this.
  battleScenes.reset();
}

}  // namespace home
