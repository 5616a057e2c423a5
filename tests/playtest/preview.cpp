/*
 * Clears the booted game down to a stage without scenes and shows a single template on it, for the
 * script to go on from. Each wait runs through the player's frames, so a step that never ends
 * throws instead of hanging.
 */
#include "playtest/preview.h"

#include "data/master/master_loader.h"
#include "engine/assets/assets.h"
#include "engine/assets/downloadable_content.h"
#include "engine/core/files.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/template.h"
#include "frame/camera/main_camera.h"
#include "frame/scenes/game_scene_manager.h"
#include "frame/waiting/loading_animation_manager.h"
#include "frame/widgets/ui_manager.h"

namespace playtest {

using namespace data;

namespace {

// The condition is tested before each frame, so the routine gets one step per frame, and one that
// ends on its first step costs no frame.
void Finish(Player& player, const Routine& routine) {
  player.WaitUntil([&routine] { return !routine.Step(); }, Player::DefaultPatience, "the stage is not ready");
}

}  // namespace

void BootToEmptyStage(Player& player) {
  const auto scenes = GameSceneManager::Instance();
  const auto hasBooted = [scenes] { return scenes->IsCurrentScene(GameSceneType::Title); };
  // The scenes are shut down only after the title is reached, so that the boot is not cut off
  // halfway.
  player.WaitUntil(hasBooted, Player::DefaultPatience, "the game has not booted");
  Finish(player, scenes->Shutdown());
  LoadingAnimationManager::Instance()->EndAll();
  DownloadableContent::MountLocalBundles(DefaultContentFolder());
  Finish(player, MasterLoader::Instance()->Boot());
}

void Preview(Player& player, std::string_view address) {
  BootToEmptyStage(player);
  MainCamera::Find()->InitBattle(Vector3::Zero);
  const Ref<Node> shown = Assets::Get<Template>(address)->Instantiate();
  shown->SetActive(true);
  // A template with a rect is interface and goes under the panel, keeping its local placement; any
  // other stays in the world, before the battle camera.
  if (shown->GetRect()) {
    shown->SetParent(UIManager::Instance()->BaseContainer().DynamicPanel(), Keep::Local);
    shown->SetLayerWithChildren(Layer::Interface);
  }
  player.RunFrame();
}

}  // namespace playtest
