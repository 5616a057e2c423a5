/*
 * Keeps the run's account while a floor is fought: kills and drops go into the run's progress and
 * party data, and the screens are refreshed from there. When the battle ends, the floor's score is
 * recorded and checkpointed before the ways onward open. When the player dies, either a
 * resurrection skill revives the party at once or the game pauses, and Continue later revives it
 * in the same way.
 */
#include "backend/bridges/review_manager.h"
#include "data/master/master_loader.h"
#include "data/master/rows/game_parameter.h"
#include "data/rules/run/local_logic_field.h"
#include "data/save/models.h"
#include "field/combat/battle/field_battle_manager.h"
#include "field/combat/battle/field_battle_score.h"
#include "field/run/events/field_event_manager.h"
#include "field/run/events/field_next_floor_controller.h"
#include "field/run/events/field_spawn_enemy_point.h"
#include "field/run/field_camera_manager.h"
#include "field/run/field_floor_parameter.h"
#include "field/run/field_manager.h"
#include "field/run/field_ui_controller.h"
#include "field/run/rosters/field_enemy_manager.h"
#include "field/run/rosters/field_party_manager.h"

namespace field {
namespace {

constexpr int ReviewFloorNumber = 10;

int BestScore() { return LocalModelLoader::Instance().Achievement()->GetMaxScoreInAllHero(); }
int BestFloor() { return LocalModelLoader::Instance().Achievement()->BestFloorSoFar(); }

}  // namespace

void FieldManager::SpawnEnemies(Ref<FieldSpawnEnemyPoint> point) {
  if (!battleManager || battleManager->IsBattleCompleted()) return;
  // A point that misses its score condition is taken off the battle's register instead of being
  // handed to the enemy manager.
  MeetsScoreCondition(*point) ? enemyManager->RegisterEnemies(point) : battleManager->UnregisterSpawnPointEnemy(*point);
}

bool FieldManager::MeetsScoreCondition(const FieldSpawnEnemyPoint& point) const {
  using enum FieldEventTriggerScoreType;
  // The thresholds are inclusive: a trigger score of 500 is met by 500 but not by 499. For
  // EnemyLevel the same field is compared with the level that the point's enemies would have on
  // this floor.
  switch (point.TriggerScoreType()) {
    case None: return true;
    case FloorScore: return LocalLogicFieldInfoData()->FloorTotalScore() >= point.TriggerScore();
    case StageScore: return LocalLogicFieldInfoData()->StageTotalScore() >= point.TriggerScore();
    case EnemyLevel: return floorParameter->CalculateEnemyLevel(point.Level()) >= point.TriggerScore();
  }
  return false;
}

void FieldManager::KillEnemy(int masterEnemyId, int enemyLevel) {
  if (masterEnemyId <= 0) return;
  auto& progress = *LocalLogicFieldInfoData();
  const float loopBonus = std::floor(masterGameParameter->KillScoreBonusLoopRatio * progress.StageLoopCount());
  // The loop bonus is rounded down before it is added, and the sum is rounded down again. With a
  // loop ratio of 1.5 on loop 1 it is 1; a level ratio of 0.5 at level 4 adds 1.5, and 2.5 becomes
  // 2. A level 1 enemy brings no level bonus.
  const float bonus = std::floor(masterGameParameter->KillScoreBonusRatio * (enemyLevel - 1) + loopBonus);
  const int score = MasterLoader::RequireEnemy(masterEnemyId)->killScore + static_cast<int>(bonus);
  if (score < 1) return;
  progress.AddKillScore(score);
  ShowScore();
}

void FieldManager::ApplyDropMaterial(int masterDropItemId) {
  auto& party = *LocalLogicFieldPartyData();
  // Materials take the hero's bonus count along; equipment below is added with a bonus of 0.
  party.AddDropItem(masterDropItemId, party.LocalLogicFieldHero()->DropUpMaterialBonusCount());
}

void FieldManager::ApplyDropEquipmentItem(int masterDropItemId) {
  LocalLogicFieldPartyData()->AddDropItem(masterDropItemId, 0);
}

void FieldManager::ApplyDropGold(int gold) { LocalLogicFieldPartyData()->AddDropGold(gold); }

void FieldManager::ApplyDropExp(int exp) { LocalLogicFieldPartyData()->AddDropPartyExp(exp); }

void FieldManager::ApplyDropHealItem() { LocalLogicFieldPartyData()->AddDropHealItemCount(1); }

void FieldManager::ApplyItem(int) { LocalLogicFieldPartyData()->AddItemByDropItems(); }

void FieldManager::ApplyCollectiveEquipItem(int masterDropItemId) {
  // The drop row only names an item, and that item's row holds the equipment id and level.
  const auto item = MasterLoader::RequireItem(MasterLoader::RequireDropItem(masterDropItemId)->masterItemId);
  LocalLogicFieldPartyData()->AddCollectiveEquipItem(item->masterCollectiveEquipId, item->level);
}

void FieldManager::ApplyGold(int gold) {
  LocalLogicFieldPartyData()->AddGold(gold);
  // What is picked up leaves the pending amount, or the same gold would count twice.
  LocalLogicFieldPartyData()->ReduceDropGold(gold);
}

// Only feeds the gauge; this method changes no party data itself.
void FieldManager::ApplyExp(int exp) { uiController->ApplyPartyLevelExp(exp); }

void FieldManager::ApplyHealItem() {
  LocalLogicFieldPartyData()->ReduceDropHealItemCount(1);
  partyManager->ApplyHealItem(/*withUI=*/true);
  // Saved after both changes, so that the comeback data does not hold the heal with the item still
  // pending.
  SaveCurrentComebackData();
}

void FieldManager::OnBattleCompleted(FieldBattleScore& score) {
  const auto& progress = *LocalLogicFieldInfoData();
  // A floor whose battle never started earns no score and writes no checkpoint, but its events and
  // portals still open below.
  if (score.IsStartingBattle()) {
    cameraManager->EndBattle();
    RecordBattleScore(score);
    SaveCheckpoints();
  }
  ShowScoreAndFloor(progress.GetCurrentFloorNumber());
  eventManager->OnBattleCompleted();
  partyManager->DetectPlayerCollisionsAlreadyInRange();
  partyManager->OutBattle();

  // With a level-up still to come, the door waits for its choice.
  const auto& party = *LocalLogicFieldPartyData();
  // Pending experience is counted in. If level 4 starts at 100, a party at level 3 with 90 and 20
  // pending will reach 4, so the door stays shut for now.
  const int levelToCome = LocalFieldParty::CalculatePartyLevel(party.LevelExp() + party.DropLevelExp());
  if (levelToCome == party.GetCurrentPartyLevel()) battleManager->OpenDoor();
  nextFloorController->Open(progress.SkippingFloorCounts());
}

void FieldManager::RecordBattleScore(FieldBattleScore& score) {
  auto& progress = *LocalLogicFieldInfoData();
  const auto& rules = *masterGameParameter;
  const int floorNumber = progress.GetCurrentFloorNumber();
  // Counts the floors passed over: coming from 7 to 10 gives 2 times the ratio, and from 9 to 10
  // gives 0.
  const int skipBonus = rules.BonusScoreRatioOfFloorSkipped * (floorNumber - progress.GetPrevFloorNumber() - 1);
  score.CalculateTimeScore(masterFloor->bestTimeSec, masterFloor->worstTimeSec, rules.BestTimeScoreOfFloorCompleted,
                           skipBonus);
  score.CalculateDamagedScore(rules.BestDamagedScoreOfFloorCompleted, skipBonus);

  // Time, base and damage scores are summed and then multiplied by the floor number: (100 + 50 +
  // 30) * 5 = 900, and a ratio of 0.5 makes that 450. The loop score and the fixed addition come
  // on top, unmultiplied.
  const int merit = (score.TimeScore() + rules.BaseScoreOfFloorCompleted + score.DamagedScore()) * floorNumber;
  const auto floorScore = static_cast<int>(std::ceil(rules.FloorScoreNumberRatioOfFloorCompleted * merit));
  const auto loopScore =
      static_cast<int>(std::floor(rules.FloorScoreLoopRatioOfFloorCompleted * progress.StageLoopCount()));
  progress.CompleteBattleEvent(score.TimeScore(), score.DamagedScore(),
                               floorScore + loopScore + rules.AdditionalScoreOfFloorCompleted);
}

void FieldManager::OnBeginSubjugationEnding(Action<bool> onFinished) {
  const auto player = LocalModelLoader::Instance().Player();
  // onFinished is called on this path too, since the ending waits for its answer.
  if (player->DidViewReview() || LocalLogicFieldInfoData()->GetCurrentFloorNumber() != ReviewFloorNumber) {
    return onFinished(false);
  }
  player->ViewReview();
  // Saved before the request, so the player is not asked again even if the game ends during it.
  player->Save();
  ReviewManager::Instance()->RequestReview(std::move(onFinished));
}

bool FieldManager::OnPlayerDied() {
  // True means that the run has stopped for this death; false means that a skill revived the party
  // and play goes on.
  if (!LocalLogicFieldPartyData()->CanSkillResurrect()) {
    PauseWithoutPlayer();
    return true;
  }
  ReviveParty();
  SaveCurrentComebackData();
  return false;
}

void FieldManager::ShowContinueDialog(int floorNumber) {
  uiController->ShowContinueDialog(LocalLogicFieldInfoData()->StageTotalScore(), BestScore(), floorNumber, BestFloor());
}

void FieldManager::Continue() {
  Resume();
  ReviveParty();
  const auto comeback = LocalModelLoader::Instance().ComebackField();
  // The count is raised before the save, so a resumed run still knows of this continue, and the
  // continue score below is set from the raised count.
  comeback->AddContinue();
  SaveCurrentComebackData();
  LocalLogicFieldInfoData()->SetContinueScore(comeback->ContinueCount());
  ShowScore();
}

void FieldManager::ReviveParty() {
  // The party data is revived before the characters on the field.
  LocalLogicFieldPartyData()->Resurrect();
  partyManager->ResurrectPlayer(1);
  partyManager->ResurrectOrHealAllys(1);
}

void FieldManager::ShowScore() {
  const int score = LocalLogicFieldInfoData()->StageTotalScore();
  // Equalling the best is not a new best: against 1000, only 1001 or more counts.
  uiController->SetAchievementScore(score, score > BestScore());
}

void FieldManager::ShowScoreAndFloor(int floorNumber) {
  const int score = LocalLogicFieldInfoData()->StageTotalScore();
  uiController->SetAchievement(score, score > BestScore(), floorNumber, floorNumber > BestFloor());
}

}  // namespace field
