// Readying the player, and leaving for a run or the home.

#include "backend/commands/inventory_commands.h"
#include "backend/commands/queue/communication_manager.h"
#include "backend/title/title_state_machine.h"
#include "data/master/ids/title_ids.h"
#include "data/master/master_loader.h"
#include "data/master/rows/game_parameter.h"
#include "data/master/rows/stages.h"
#include "data/master/system_sound_type.h"
#include "data/rules/collection/local_logic_achievement.h"
#include "data/rules/collection/local_logic_hero_box.h"
#include "data/save/models.h"
#include "engine/core/field_values.h"
#include "engine/core/pending.h"
#include "engine/core/strings.h"
#include "engine/device/device.h"
#include "field/run/field_manager.h"
#include "frame/resources/asset_scene_manager.h"
#include "frame/scenes/game_scene_manager.h"
#include "frame/sound/sound_manager.h"
#include "home/gacha/gacha_grants.h"
#include "home/rewards/gifts/gift_claims.h"
#include "ui/dialogs/common/pop_common_window.h"
#include "ui/dialogs/title/title_main_panel.h"

namespace backend {
namespace {

// Stored when the device name is blank. The stored name must not be blank, because SetupPlayer
// takes a blank one to mean a new player.
constexpr const char* DefaultPlayerName = "default-player";

LocalModelLoader& Saves() { return LocalModelLoader::Instance(); }

// Fills the hero box, the home party, the run and the name in that order, since each step reads
// what the one before has set up, and then saves them together.
void SetUpNewPlayer() {
  const auto startup = MasterLoader::LoadStartupData();
  LocalLogicHeroBox heroBox(Saves().HeroBox());
  auto hero = heroBox.Find(startup->selectHeroId);
  // The box is searched first because it can outlive a lost player file; a hero already in it is
  // then used again instead of being added twice.
  if (!hero) hero = heroBox.Add(startup->selectHeroId).hero;

  const auto party = Saves().Party();
  party->BootParty(startup->selectHeroId, /*masterAllyId=*/0);
  const int allyId = party->Ally()->MasterAllyId();
  // This lookup may find nothing; the run's party below then gets 0 as the ally's rarity.
  const auto ally = heroBox.Find(allyId);

  const auto run = Saves().Field();
  run->FieldInfo()->masterStageId = startup->stageId;
  run->FieldInfo()->masterFieldId = 0;
  // The run keeps a party of its own, filled from the home party, so the home party has to be
  // booted before this call.
  run->FieldParty()->BootParty(party->PlayerHero()->MasterHeroId(), hero->Rarity(), party->Ally()->Exists(), allyId,
                               ally ? ally->Rarity() : 0, party->EquippedPieces());

  const std::string deviceName = Device::Name();
  // Trimming only serves the blank test: a name of three spaces gives the default, while " Tab "
  // is stored with its spaces.
  Saves().Player()->SetPlayerName(Trim(deviceName).empty() ? DefaultPlayerName : deviceName);
  Saves().Save();
}

/// A damaged save file starts afresh while the others stay, which can leave a known player without a hero or a stage.
void RestoreLostStart() {
  const auto startup = MasterLoader::LoadStartupData();
  // A miss covers both losses: a party that names no owned hero, and a box that no longer holds
  // the party's hero.
  if (!Saves().HeroBox()->Find(Saves().Party()->PlayerHero()->MasterHeroId())) {
    LocalLogicHeroBox heroBox(Saves().HeroBox());
    // If only the party was lost, the box may still hold the startup hero, and then just the party
    // is booted again.
    if (!heroBox.Find(startup->selectHeroId)) heroBox.Add(startup->selectHeroId);
    Saves().Party()->BootParty(startup->selectHeroId, /*masterAllyId=*/0);
  }
  const auto run = Saves().Field()->FieldInfo();
  // Zero or less counts as no stage. A positive id stays, so the stage of a saved run is not
  // replaced.
  if (run->masterStageId <= 0) run->masterStageId = startup->stageId;
}

// Grants one drawn gacha item and records its instance id, so that a second pass over the same
// item grants nothing.
void GrantUnlessReceived(const InventoryItem& item) {
  const auto manages = Saves().ServerManages();
  // An item can come back after its grant was saved, for example when the app closed before the
  // server consumed it. The recorded id stops it here.
  if (manages->ReceiveGachaListExists(item.itemInstanceId)) return;
  const auto drawn = item.customData.find(CustomData::CUSTOM_DATA_LOTTY_ITEM_KEY);
  // Both keys must be present, but only the first one's value is read; the second counts by its
  // presence alone.
  if (drawn == item.customData.end() || !item.customData.contains(CustomData::CUSTOM_DATA_LOTTY_UPDATED_KEY)) return;

  const auto hit = TryFromJsonText<GachaResultHitItem>(drawn->second);
  if (!hit) return;
  home::GrantGachaItemByMasterTableId(hit->tableId);
  // Recorded right after the grant, so the caller's single save covers both.
  manages->AddReceiveGachaList(item.itemInstanceId, hit->gachaId, hit->tableId);
}

}  // namespace

// Leaves every player with a name, a hero and a stage before the server is asked for anything
// further. The repair also runs after a new setup, where it finds the hero in place.
Routine TitleStateMachine::SetupPlayer() {
  LocalLogicAchievement::Setup();
  if (Trim(Saves().Player()->PlayerName()).empty()) SetUpNewPlayer();
  RestoreLostStart();
  ChangeState(TitleState::CheckPlayerData);
  co_return;
}

// Collects gacha results that the server still holds, then settles gift claims, and only then lets
// the player start.
Routine TitleStateMachine::CheckPlayerData() {
  const auto unreceived = co_await Ask<PlayFabGetYetReceivedGachaCommand>();
  if (!unreceived.itemList.empty()) {
    // All items are granted before the one save, so a failed save leaves every item on the server.
    for (const InventoryItem& item : unreceived.itemList) GrantUnlessReceived(item);
    // The server forgets the results only once their grants are on disk; otherwise the next start grants them.
    if (Saves().Save()) {
      for (const InventoryItem& item : unreceived.itemList)
        SendCommand<PlayFabConsumeInventoryCommand>(item.itemInstanceId, nullptr);
    }
    // The consume commands above are sent without being awaited; this holds the gift claims back
    // until the queue has run them.
    co_await UntilQueueIsIdle();
  }
  co_await home::SettleGiftClaims();
  ChangeState(TitleState::WaitingForStart);
}

// Runs as the state's enter step. A returning player counts as having tapped already, so only a
// new player gets the start button and has to press it.
void TitleStateMachine::EnterWaitingForStart() {
  isTappingStartGameButton = Saves().Player()->HasStartedGame();
  if (!isTappingStartGameButton) titleMainPanel->ShowGameStartButton();
}

Routine TitleStateMachine::WaitingForStart() {
  // Kept in a local because the answer is needed again after StartGame() has been called.
  const bool isNewPlayer = !Saves().Player()->HasStartedGame();
  // A new player always goes to the first floor, so its scenes can load while the title waits for
  // the tap.
  if (isNewPlayer) LoadBattleScene(MasterLoader::LoadStartupData()->stageId, 0, FloorElement::Fire);
  // An open option window holds the start back even if the tap has come; closing it lets the wait
  // end.
  co_await Until([this] { return isTappingStartGameButton && !isOpenedOption; });

  bool goesToField = isNewPlayer;
  if (isNewPlayer) {
    Saves().Player()->StartGame();
    Saves().Player()->Save();
  } else {
    SoundManager::Instance()->Play(MasterLoaderEnumExt::GetMasterSoundId(SystemSoundType::JingleSE));
    if (Saves().Field()->FieldInfo()->IsComebackField()) {
      // Passed on as the callback and read afterwards: OfferSavedRun calls it before it ends, so
      // the value is there once the await returns.
      const Pending<bool> resumes;
      co_await OfferSavedRun(resumes);
      goesToField = resumes.Value();
    }
  }
  GameSceneManager::Instance()->ChangeScene(goesToField ? GameSceneType::Field : GameSceneType::Home);
  ChangeState(TitleState::Done);
}

/// A run that is not resumed is settled.
Routine TitleStateMachine::OfferSavedRun(Action<bool> onDecided) {
  // Each button of either dialog feeds this one answer. With the close button hidden, the dialog
  // has no other control that would leave the await below without a result.
  const Pending<bool> answer;
  const auto dialog = CreateDialog();
  dialog->HideCloseButton();
  if (Saves().Field()->IsForceGoHome()) {
    // A run marked for a forced return offers no choice: its one button answers false, which leads
    // to settling.
    dialog->StartOkWindow(TextId::ForceGoHomeContent, TextId::ForceGoHomeTitle, std::bind_front(answer, false));
  } else {
    const int floor = Saves().Field()->FieldInfo()->GetCurrentFloorNumber();
    dialog->StartYesNoWindow(
        MasterLoader::GetLocalizedText(TextId::ComebackFieldDialogContent, {std::to_string(floor)}),
        MasterLoader::GetLocalizedText(TextId::ComebackFieldDialogTitle), std::bind_front(answer, true),
        std::bind_front(answer, false));
  }
  const bool resumes = co_await answer;
  RemoveWidget(dialog, /*immediate=*/true);

  if (resumes) {
    const auto run = Saves().Field()->FieldInfo();
    // Loads the floor that the saved run had reached, with its element, where a new player's load
    // starts at index 0.
    LoadBattleScene(run->masterStageId, run->currentFloorIndex, run->floorElement);
  } else {
    // First, so that settling saves it.
    Saves().Field()->SetIsForceGoHome(false);
    field::FieldManager::ReflectFieldInfoForSaveData();
  }
  onDecided(resumes);
}

// Starts loading the level and background scenes without activating them. Each handle arrives
// through its own callback, in either order, and a handle that is set marks that scene as loaded.
void TitleStateMachine::LoadBattleScene(int masterStageId, int floorIndex, FloorElement element) {
  AssetSceneManager::Instance()->LoadBattleScene(
      masterStageId, floorIndex, element, /*activateOnLoad=*/false,
      Bind([this](Scene, const ResourceHandlePtr& handle) { LevelSceneHandle = handle; }),
      Bind([this](Scene, const ResourceHandlePtr& handle) { BGSceneHandle = handle; }));
  // Marks that a load was requested, not that it is done; the two handles tell that.
  IsLoadingBattleScene = true;
}

}  // namespace backend
