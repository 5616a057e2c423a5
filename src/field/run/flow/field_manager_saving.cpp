/*
 * Writes the run's progress to the save and, when the run ends, hands its winnings to the player.
 * During a run the checkpoints store a copy of the field data and the party's HP ratios. A run
 * ends either in GoHomeInternal, which works on the live run and shows a result panel, or in
 * ReflectFieldInfoForSaveData, which works on the run held by LocalModelLoader. Both credit the
 * run, send the analytics, clear the run and then save, and that order matters because each step
 * reads what the one before it left in the loader.
 */
#include "backend/bridges/analytics_sender.h"

#include "data/rules/run/local_logic_field.h"
#include "data/save/models.h"
#include "engine/core/field_values.h"
#include "engine/core/moments.h"
#include "engine/core/pending.h"
#include "field/combat/battle/field_battle_manager.h"
#include "field/run/field_manager.h"
#include "frame/graphics/game_settings.h"
#include "frame/scenes/game_scene_manager.h"
#include "frame/widgets/ui_manager.h"
#include "ui/runscreens/menus/field_result_panel.h"
#include "ui/toolkit/transitions/switch_field_transition.h"

namespace field {
namespace {

constexpr float GoHomeFadeSeconds = 1;

/// Hands what a run has won to the player's own models, in memory.
void CreditRun(const LocalField& field, int reachedFloor) {
  // Nothing here marks the run as credited. A second call for a run with 120 gold would add
  // another 120, so callers clear the run before they save.
  auto& saves = LocalModelLoader::Instance();
  const LocalFieldParty& party = *field.FieldParty();
  const LocalFieldInfo& progress = *field.FieldInfo();
  saves.Player()->AddGold(party.gold);
  saves.ItemBox()->AddFieldItemList(party.items);
  saves.CollectiveEquipBox()->AddFieldItemList(party.items);
  saves.Player()->UpdateTutorialProgress(progress.tutorialProgress);

  auto& achievement = *saves.Achievement();
  achievement.UpdatePlayStoryGroupID(progress.PlayStoryGroupID());
  achievement.UpdatePlayConversationID(progress.PlayConversationID());
  for (const auto& item : party.items) {
    if (item->IsItemCollectiveEquip()) achievement.AddEquipmentAcquisitionHistory(item->MasterItemId(), item->Count());
  }
  // These records are kept per hero. The floor comes from the caller because the two ways of
  // ending a run work it out differently.
  const int heroId = party.hero->masterHeroId;
  achievement.UpdateMaxFloor(heroId, reachedFloor);
  achievement.UpdateMaxScore(heroId, progress.StageTotalScore());
  achievement.UpdateMaxPartyLevel(heroId, party.GetCurrentPartyLevel());
  achievement.UpdateMaxTimeScore(heroId, progress.stageTimeScore);
  achievement.UpdateMaxDamagedScore(heroId, progress.stageDamagedScore);
  // SendAnalyticsOfExitField reads this count afterwards, so the report includes the run being
  // credited.
  achievement.CountUpFloorEnterCount(1);
}

/// The run's checkpoint, holding the party's HP as it is now.
std::shared_ptr<LocalComebackField> StorePartyHp(const LocalLogicFieldParty& party) {
  // A party without an ally stores a ratio of 1 in the ally's place. The model is changed in
  // memory only, and the caller picks how it is written.
  const auto ally = party.TryGetAlly();
  const auto comeback = LocalModelLoader::Instance().ComebackField();
  comeback->StorePartyHp(party.LocalLogicFieldHero()->GetHpRatio(), ally ? ally->GetHpRatio() : 1);
  return comeback;
}

/// In memory: the save that follows holds the credit and the cleared run together, so that a stop at any moment
/// leaves the run either still to be credited or credited and gone, never both.
void ClearSavedRun() {
  auto& saves = LocalModelLoader::Instance();
  saves.Field()->ClearFieldData();
  saves.ComebackField()->ClearComeBackData();
}

// Designated initializers must follow the order in which PlayerParameter declares its fields, so a
// new stat has to go in at its declared place.
AnalyticsSender::PlayerParameter BaseStatsOf(const IFieldCharacterData& hero) {
  return {.hp = hero.GetOriginMaxHp(),
          .rawAttack = hero.GetOriginRawAttackPower(),
          .beastAttack = hero.GetOriginBeastAttackPower(),
          .demonAttack = hero.GetOriginDemonAttackPower(),
          .fairyAttack = hero.GetOriginFairyAttackPower(),
          .fireAttack = hero.GetOriginFireAttackPower(),
          .freezeAttack = hero.GetOriginFreezeAttackPower(),
          .thunderAttack = hero.GetOriginThunderAttackPower(),
          .criticalRate = hero.GetOriginCriticalRate(),
          .rawResistance = hero.GetOriginRowDefenseResistance(),
          .beastResistance = hero.GetOriginBeastDefenseResistance(),
          .demonResistance = hero.GetOriginDemonDefenseResistance(),
          .fairyResistance = hero.GetOriginFairyDefenseResistance(),
          .fireResistance = hero.GetOriginFireDefenseResistance(),
          .freezeResistance = hero.GetOriginFreezeDefenseResistance(),
          .thunderResistance = hero.GetOriginThunderDefenseResistance(),
          .avoidanceRate = hero.GetOriginAvoidanceRate(),
          .movementSpeed = hero.GetOriginMovementSpeed()};
}

}  // namespace

// The loader gets a deep copy, so what happens in the run after this moment does not leak into the
// saved state. It also means that the loader's field lags behind the run until the next save.
void FieldManager::SaveCurrentFieldData() { SaveFieldData(DeepCopy(run->CurrentFieldData())); }

void FieldManager::SaveFieldData(const std::shared_ptr<LocalField>& field) {
  LocalModelLoader::Instance().SetFieldData(field);
  field->Save();
}

void FieldManager::SaveCurrentComebackData() { StorePartyHp(*LocalLogicFieldPartyData())->Save(); }

// Stores the same ratios as SaveCurrentComebackData but writes them with SaveCheckpoint.
// UpdateManagers calls it after a frame in which the party was hurt.
void FieldManager::SaveHpCheckpoint() { StorePartyHp(*LocalLogicFieldPartyData())->SaveCheckpoint(); }

void FieldManager::SaveCheckpoints() {
  SaveCurrentFieldData();
  SaveCurrentComebackData();
}

// Moves the drops of a won floor into what the party owns. With 100 gold and 30 dropped, the party
// ends with 130 and a drop of 0, so the same gold is not added twice. Dropped experience is left
// where it is, and ShowResult adds it to the total itself.
void FieldManager::CollectPendingLoot() {
  auto& party = *LocalLogicFieldPartyData();
  party.AddGold(party.DropGold());
  party.SetDropGold(0);
  party.AddItemByDropItems();
  for (const auto& piece : party.DropCollectiveEquipItems()) party.AddCollectiveEquipItem(*piece);
  party.ClearDropCollectiveEquipItems();
}

void FieldManager::GoHome() {
  // A request during a running switch is ignored, so pressing twice does not end the run twice.
  if (fieldSwitcher.IsDone()) SwitchField(GoHomeInternal(), GoHomeFadeSeconds);
}

Routine FieldManager::GoHomeInternal() {
  const auto progress = LocalLogicFieldInfoData();
  // Settled before the first wait, so that the loot and the floor number rest on the same answer
  // even if the battle changes during the fade. A won floor counts as reached; otherwise the
  // previous floor number is used.
  const bool isFloorWon = battleManager->IsBattleCompleted();
  if (isFloorWon) CollectPendingLoot();
  // The resolution changes only once the transition's color fills the screen, which hides the
  // jump.
  co_await Until([this] { return transition->IsFillTransitionColor(); });
  GameSettings::ChangeNormalResolution();

  // The panel shows the records as they were before this run.
  const int reachedFloor = isFloorWon ? progress->GetCurrentFloorNumber() : progress->GetPrevFloorNumber();
  // The panel receives this as its closing action, but it is awaited only after the unload. The
  // field is thus taken down behind the panel while the player reads it.
  const Pending<> resultClosed;
  const auto result = ShowResult(reachedFloor, resultClosed);
  CreditRun(*run->CurrentFieldData(), reachedFloor);
  PassMoment("run-credited");
  // The report reads the run that the loader holds.
  LocalModelLoader::Instance().SetFieldData(run->CurrentFieldData());
  // Must come before ClearSavedRun, because it reads the party and progress from the loader's
  // field.
  SendAnalyticsOfExitField();
  ClearSavedRun();
  LocalModelLoader::Instance().Save();

  Reset();
  // Lifts any pause, in force or merely requested, so that it does not outlast the run.
  Resume();
  co_await Unload(/*unloadAll=*/true);
  co_await resultClosed;
  result->Destroy();
  UIManager::Instance()->DestroyUIWidget(result);
  GameSceneManager::Instance()->ChangeScene(GameSceneType::Home);
}

// Must run before CreditRun, which updates the records read here. The caller owns the returned
// panel and has to destroy it.
Ref<FieldResultPanel> FieldManager::ShowResult(int reachedFloor, Action<> onGoHome) {
  const auto& party = *LocalLogicFieldPartyData();
  const auto records = LocalModelLoader::Instance().Achievement();
  const auto widgets = UIManager::Instance();
  const auto panel = widgets->CreateUIWidget<FieldResultPanel>(widgets->FrontContainer());
  panel->Init(party.Gold(), party.LocalLogicFieldHero()->MasterHeroId(), party.Items(),
              LocalLogicFieldInfoData()->StageTotalScore(), reachedFloor, records->GetMaxScoreInAllHero(),
              records->BestFloorSoFar(), party.LevelExp() + party.DropLevelExp(), std::move(onGoHome));
  return panel;
}

// Needs no managers, but the loader must hold a run with its party and info, since neither is
// checked for null.
void FieldManager::ReflectFieldInfoForSaveData() {
  auto& saves = LocalModelLoader::Instance();
  const auto field = saves.Field();
  // Drops count only if the battle was completed: 100 gold with 30 dropped is credited as 130
  // then, and as 100 otherwise. The drop fields need no reset because ClearSavedRun discards the
  // whole run below.
  if (field->FieldInfo()->isBattleEventCompleted) {
    LocalFieldParty& party = *field->FieldParty();
    party.partyLevelExp += party.dropLevelExp;
    party.gold += party.dropGold;
    party.items.insert(party.items.end(), party.dropItems.begin(), party.dropItems.end());
  }
  CreditRun(*field, field->FieldInfo()->GetSteppingOverFloor());
  PassMoment("run-credited");
  SendAnalyticsOfExitField();
  ClearSavedRun();
  saves.Save();
}

// Reads everything from LocalModelLoader rather than from the live run, so the caller must have
// put the finished run there and credited it first.
void FieldManager::SendAnalyticsOfExitField() {
  auto& saves = LocalModelLoader::Instance();
  const LocalFieldParty& party = *saves.Field()->FieldParty();
  const LocalFieldInfo& progress = *saves.Field()->FieldInfo();

  AnalyticsSender::InputResult result;
  result.floorCount = progress.GetSteppingOverFloor();
  result.fieldId = progress.masterFieldId;
  result.fieldEnterCount = saves.Achievement()->FloorEnterCount();
  result.stageScore = progress.StageTotalScore();
  // The party's whole gold, to which both callers have by now added the drops of a completed
  // battle.
  result.dropGold = party.gold;
  for (const auto& item : party.items) result.dropMaterialIds.push_back({item->MasterItemId(), item->Count()});
  result.partyLevel = party.GetCurrentPartyLevel();
  result.equipmentMasterSkillIds = party.equipmentMasterSkillIds;
  result.partyInformation.heroId = party.hero->masterHeroId;
  // An ally id of 0 stands for a party without an ally.
  result.partyInformation.allyId = party.TryGetAlly() ? party.ally->masterAllyId.Get() : 0;
  for (const auto& piece : party.equipedCollectiveEquipItems) {
    result.partyInformation.equipIds.push_back(piece->MasterCollectiveEquipId());
  }
  // The stats need the logic view of the saved field, so a temporary one is built around it. It
  // lives until the end of this statement, by which time the values have been copied out.
  result.playerParameter =
      BaseStatsOf(*LocalLogicField(saves.Field()).LocalLogicFieldPartyData()->LocalLogicFieldHero());
  AnalyticsSender::SendServer(result);
}

}  // namespace field
