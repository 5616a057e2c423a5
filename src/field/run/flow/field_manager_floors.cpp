/*
 * Carries the run from one floor to the next. Load reads the current progress, brings in the
 * scenes and music and sets up the managers; Begin plays the story, settles level-ups and starts
 * the battle. At a portal, GoNextFloor hands GoNextField to SwitchField, and under a black screen
 * that routine works out the next floor's progress, loads its scenes, unloads the old ones and
 * runs Load and Begin again. isComebackField marks a resumed floor and holds only for the first
 * Load.
 */
#include <fmt/format.h>

#include "data/master/master_loader.h"
#include "data/master/rows/game_parameter.h"
#include "data/rules/run/local_logic_field.h"
#include "data/save/models.h"
#include "engine/assets/assets.h"
#include "engine/core/trace.h"
#include "field/combat/battle/field_battle_manager.h"
#include "field/combat/bullets/field_bullet_manager.h"
#include "field/run/events/field_event_manager.h"
#include "field/run/events/field_landmark_controller.h"
#include "field/run/events/field_next_floor_controller.h"
#include "field/run/events/field_next_floor_point.h"
#include "field/run/field_camera_manager.h"
#include "field/run/field_floor_parameter.h"
#include "field/run/field_manager.h"
#include "field/run/field_start_point.h"
#include "field/run/field_ui_controller.h"
#include "field/run/independent/field_independent_action_manager.h"
#include "field/run/rosters/field_enemy_manager.h"
#include "field/run/rosters/field_party_manager.h"
#include "frame/resources/resource_loader.h"
#include "frame/sound/sound_manager.h"
#include "ui/runscreens/story/story_manager.h"
#include "ui/toolkit/transitions/switch_field_transition.h"

namespace field {
namespace {

constexpr float FloorFadeSeconds = 0.3f;
constexpr Vector3 TutorialPosition{0, 1, -7};
constexpr Vector3 TutorialAngles{80, 0, 0};

struct Portal {
  int skipCount = 0;
  int floorIndex = 0;
  int masterFieldId = 0;
  FloorElement element{};
};

Portal PortalOf(const LocalLogicFieldInfo& progress, NextFloorDifficulty difficulty, const MasterStage& stage) {
  // Floor indices start at 0, so a stage of 10 floors passes 0 and 9 as its limits.
  const int lastIndex = static_cast<int>(stage.floorIds.size()) - 1;
  switch (difficulty) {
    case NextFloorDifficulty::Easy:
      return {progress.EasyPortalSkippingFloorCount(), progress.GetFloorNumberOfEasyPortal(0, lastIndex),
              progress.EasyNextMasterFieldId(), progress.EasyNextFloorElement()};
    case NextFloorDifficulty::Normal:
      return {progress.NormalPortalSkippingFloorCount(), progress.GetFloorNumberOfNormalPortal(0, lastIndex),
              progress.NormalNextMasterFieldId(), progress.NormalNextFloorElement()};
    case NextFloorDifficulty::Hard:
      return {progress.HardPortalSkippingFloorCount(), progress.GetFloorNumberOfHardPortal(0, lastIndex),
              progress.HardNextMasterFieldId(), progress.HardNextFloorElement()};
  }
  return {};
}

/// Which of the two signs this floor shows, if any.
std::optional<int> TutorialNumber(int playerProgress, int runProgress, int floorNumber) {
  if (playerProgress == 0 && runProgress == 0 && floorNumber == 1) return 1;
  // The first sign has moved the run's progress on by then. A run that skips from floor 1 to floor
  // 3 does not see the second.
  if (playerProgress <= 1 && runProgress == 1 && floorNumber == 2) return 2;
  return std::nullopt;
}

void RememberPlayed(const LocalAchievement& achievement, LocalLogicFieldInfo& progress) {
  for (const int id : achievement.PlayStoryGroupID()) progress.AddPlayStoryGroupID(id);
  for (const int id : achievement.PlayConversationID()) progress.AddPlayConversationID(id);
}

void Place(IFieldCharacterData& character, Vector3 position, const Quaternion& rotation) {
  // The spawn pose is set along with the current one, so both name the same place on the new
  // floor.
  character.SetPosition(position);
  character.SetSpawnPosition(position);
  character.SetRotation(rotation);
  character.SetSpawnRotation(rotation);
}

}  // namespace

Routine FieldManager::Load() {
  const auto progress = LocalLogicFieldInfoData();
  LoadTutorial();
  RememberPlayed(*LocalModelLoader::Instance().Achievement(), *progress);
  masterFloor = MasterLoader::RequireFloor(masterStage->floorIds.at(progress->CurrentFloorIndex()));
  masterGameParameter = MasterLoader::LoadGameParameter();
  Trace::Write("floor", "{} field {} element {} loop {}", progress->GetCurrentFloorNumber(), progress->MasterFieldId(),
               static_cast<int>(progress->FloorElement()), progress->StageLoopCount());
  // Started before the scenes are waited for, so that the music loads beside them; the end of this
  // method waits for it.
  music.Advance(MusicOfFloor(progress->CurrentFloorIndex()));
  co_await scenes.Load(progress->MasterFieldId());

  // A resumed floor keeps its saved positions and portals; drawing again would change what the
  // player was offered. The start point is looked up only now because it stands in the loaded
  // level.
  if (!isComebackField) {
    SetPartyPositionByStartPoint();
    DrawPortals();
  }
  floorParameter->Init(*masterStage, *masterGameParameter, progress->CurrentFloorIndex(), progress->StageLoopCount());
  // Comes before the managers' setup, so that the screens are given the experience with the
  // pending part already added.
  CommitPendingDrops();
  co_await SetUpManagers();
  // Cleared only after SetUpManagers, which passes it on to the screens.
  isComebackField = false;
  // Shows the previous floor's number, since this floor counts only once OnBattleCompleted shows
  // it.
  ShowScoreAndFloor(progress->GetPrevFloorNumber());
  co_await music.WaitUntilLoaded();
}

void FieldManager::LoadTutorial() {
  auto& progress = *LocalLogicFieldInfoData();
  const auto number = TutorialNumber(LocalModelLoader::Instance().Player()->TutorialProgress(),
                                     progress.TutorialProgress(), progress.GetCurrentFloorNumber());
  if (!number) return;
  progress.ProgressTutorial();
  const auto place = [](const ResourceHandlePtr& loaded) {
    const auto sign = loaded->Asset<Node>();
    // If the prefab gives no node, the floor simply goes without its sign.
    if (!sign) return;
    sign->SetPosition(TutorialPosition);
    sign->SetRotation(Quaternion::Euler(TutorialAngles));
  };
  tutorialResourceHandle = ResourceLoader::Instance()->Load<Node>(
      fmt::format("Prefab/FieldTutorial/FieldTutorial{}", *number), place, ResourceManagedLevel::InBattle);
}

int FieldManager::MusicOfFloor(int floorIndex) const {
  const int floorMusic = MasterLoader::RequireFloor(masterStage->floorIds.at(floorIndex))->masterSoundId;
  // A floor without a piece of its own takes that of the hero's category. LoadingNextFloor asks
  // this method too, so what it preloads is what Advance later plays.
  if (floorMusic > 0) return floorMusic;
  const int categoryId = LocalLogicFieldPartyData()->LocalLogicFieldHero()->MasterHeroCategoryId();
  return MasterLoader::RequireHeroCategory(categoryId)->bgmId;
}

void FieldManager::SetPartyPositionByStartPoint() {
  const auto start = FieldStartPoint::FindStartPoint();
  // Without a start point the party and camera stay where they were.
  if (!start) return;
  const auto& party = *LocalLogicFieldPartyData();
  LocalLogicFieldCameraData()->SetPosition(start->GetPlayerStartPosition());
  Place(*party.LocalLogicFieldHero(), start->GetPlayerStartPosition(), start->GetPlayerStartRotation());
  if (const auto ally = party.TryGetAlly())
    Place(*ally, start->GetAlly1StartPosition(), start->GetAlly1StartRotation());
}

int FieldManager::DrawFirstField() {
  return run->LotteryMasterFieldIdOfFirstFloor(masterStage->floorIds.at(0), FloorElement::Fire);
}

void FieldManager::DrawPortals() {
  const auto& progress = *LocalLogicFieldInfoData();
  const int masterFloorId = masterStage->floorIds.at(progress.CurrentFloorIndex());
  run->LotterySkippingFloorCount(masterFloorId);
  run->LotteryNextFieldElement(masterFloorId);
  // This draw is given neither the skip counts nor the elements, so both are drawn before it.
  run->LotteryNextField(progress.MasterStageId());
}

void FieldManager::CommitPendingDrops() {
  auto& party = *LocalLogicFieldPartyData();
  const int levelBefore = party.GetCurrentPartyLevel();
  party.AddPartyExp(party.DropLevelExp());
  party.SetDropPartyExp(0);
  // Holds the levels gained from pending experience: going from 3 to 5 gives 2. The level before
  // has to be read ahead of AddPartyExp.
  levelUpCountInBeginState = party.GetCurrentPartyLevel() - levelBefore;
  CollectPendingLoot();

  if (party.DropHealItemCount() <= 0) return;
  // Heals once for each pending item, without showing it. The count is cleared only after the
  // loop, because the loop's condition reads it.
  for (int heal = 0; heal < party.DropHealItemCount(); ++heal) partyManager->ApplyHealItem(/*withUI=*/false);
  party.SetDropHealItemCount(0);
  SaveCurrentComebackData();
}

Routine FieldManager::SetUpManagers() {
  battleManager->SetUp();
  co_await eventManager->SetUp(*this);
  bulletManager->SetUp();
  landmarkController->SetUp();
  SetUpPortals();
  // The party's objects are pooled only the first time; the flag is false on later floors.
  co_await partyManager->SetUp(std::exchange(doNeedToPoolPartyObjects, false));
  co_await enemyManager->SetUp();
  // Follows the enemies' setup, because it asks whether there are any.
  cameraManager->SetUp(*this, enemyManager->ExistsEnemy());
  co_await uiController->SetUp(LocalLogicFieldInfoData()->GetCurrentFloorNumber(),
                               LocalLogicFieldPartyData()->LevelExp(), isComebackField);
}

void FieldManager::SetUpPortals() {
  const auto& progress = *LocalLogicFieldInfoData();
  const int floorNumber = progress.GetCurrentFloorNumber();
  // At least the next floor's number: on floor 7 a best of 4 gives 8, while a best of 20 stays 20.
  const int completed = std::max(LocalModelLoader::Instance().Achievement()->GetMaxFloorInAllHero(), floorNumber + 1);
  // The number of the next loop's first floor: with 20 floors it is 21 on loop 0 and 41 on loop 1.
  const int limit = static_cast<int>(masterStage->floorIds.size()) * (progress.StageLoopCount() + 1) + 1;
  nextFloorController->SetUp(progress.SkippingFloorCounts(), progress.PortalElements(), floorNumber, completed, limit,
                             masterFloor->allowAlwaysFloorSkip);
}

Routine FieldManager::Begin() {
  const auto progress = LocalLogicFieldInfoData();
  const auto hero = LocalLogicFieldPartyData()->LocalLogicFieldHero();
  const auto stories = StoryManager::Instance();
  stories->BeginField(*this, *masterFloor, floorParameter->MasterFloorId(), progress->CurrentFloorIndex(),
                      hero->MasterHeroCategoryId(), progress->StageLoopCount(), transition);
  co_await Until([&] { return stories->IsFinish(); });

  music.Play();
  if (music.HasChanged()) uiController->IntroduceMusic(music.CurrentBgmId());
  // Level-ups from CommitPendingDrops are chosen before events and the battle start.
  co_await ChooseOverdueLevelUps();

  isFieldBegun = true;
  partyManager->ResetCollisionCounter();
  eventManager->AllowEvent();
  partyManager->InBattle();
  partyManager->DetectPlayerCollisionsAlreadyInRange();
  battleManager->StartBattle(enemyManager->ExistsBossCount());
  // A run resumed with a dead hero goes straight to the continue dialog.
  if (hero->IsDead()) ShowContinueDialog(progress->GetCurrentFloorNumber());
}

Routine FieldManager::Unload(bool unloadAll) {
  if (tutorialResourceHandle) ResourceLoader::Instance()->Unload(std::exchange(tutorialResourceHandle, nullptr));
  co_await (unloadAll ? scenes.UnloadAll() : scenes.UnloadCurrent());
  // What was destroyed lets go of its assets at the end of this frame.
  co_await NextFrame();
  Assets::UnloadUnused();
  isFieldBegun = false;
}

void FieldManager::GoNextFloor(const FieldNextFloorPoint& point) {
  // A second touch of a portal during the change is ignored.
  if (fieldSwitcher.IsRunning()) return;
  // The difficulty is read now and passed by value, so the routine does not need the point, which
  // belongs to the floor being left.
  SwitchField(GoNextField(point.NextFloorDifficulty()), FloorFadeSeconds);
  SoundManager::Instance()->Play(SoundId::GoToNextFloor);
}

void FieldManager::SwitchField(Routine switcher, float fadeSeconds) {
  fieldSwitcher = std::move(switcher);
  // The fade into this floor would swallow the new one.
  if (transition->IsFadingOut()) transition->CancelTransition();
  transition->StartTransitionBlack(fadeSeconds);
  Resume();
}

Routine FieldManager::GoNextField(NextFloorDifficulty difficulty) {
  // Nothing is moved or removed until the screen is fully black.
  co_await Until([this] { return transition->IsFillTransitionColor(); });
  // Works on a copy, so the current progress stays valid for the checkpoint below.
  const auto next = LoadNextFloor(difficulty);
  // The old level is still loaded, so this finds its start point. Load places the party again in
  // the new level.
  SetPartyPositionByStartPoint();
  LocalLogicFieldInfoData()->CompleteFloorEvent();
  SaveCheckpoints();
  Reset();
  Resume();

  // The next scenes load while the old ones are still held, which lets a common background be
  // shared.
  co_await LoadingNextFloor(next);
  co_await Unload(/*unloadAll=*/false);
  run->SetFieldInfo(next);
  // Has to follow Unload, which acts on the current pair, and precede Load, which would otherwise
  // load the scenes again.
  scenes.MakeNextCurrent();
  co_await Load();
  transition->EndTransition(FloorFadeSeconds);
  co_await Begin();
  // The checkpoint above still holds the floor just left. From here on the comeback checkpoint writes the HP of this
  // floor, so the run checkpoint must hold this floor too, or a resume would join the one floor's progress to the
  // other's HP.
  SaveCheckpoints();
}

std::shared_ptr<LocalFieldInfo> FieldManager::LoadNextFloor(NextFloorDifficulty difficulty) {
  const auto& progress = *LocalLogicFieldInfoData();
  Portal portal = PortalOf(progress, difficulty, *masterStage);
  const auto next = progress.Copy();
  // With 20 floors, index 18 and a count of 1 give 19, still in the stage; a count of 2 gives 20,
  // so the loop count rises and the run restarts at index 0 with a newly drawn field. The portal's
  // element is kept.
  if (progress.CurrentFloorIndex() + portal.skipCount >= std::ssize(masterStage->floorIds)) {
    ++next->stageLoopCount;
    portal.masterFieldId = DrawFirstField();
    portal.floorIndex = 0;
  }
  next->Next(progress.MasterStageId(), portal.floorIndex);
  next->masterFieldId = portal.masterFieldId;
  next->floorElement = portal.element;
  return next;
}

// The progress is held by a shared pointer taken by value, so it lives through both waits.
Routine FieldManager::LoadingNextFloor(std::shared_ptr<const LocalFieldInfo> next) {
  co_await scenes.LoadNext(next->masterFieldId);
  co_await music.PreloadNext(MusicOfFloor(next->currentFloorIndex));
}

}  // namespace field
