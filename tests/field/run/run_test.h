#pragma once

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "data/master/rows/all_rows.h"
#include "data/rules/collection/local_logic_hero_box.h"
#include "data/rules/run/local_logic_field.h"
#include "data/save/models.h"
#include "engine/scene/world.h"
#include "field/combat/battle/field_battle_manager.h"
#include "field/run/events/field_next_floor_point.h"
#include "field/run/field_manager.h"
#include "field/run/rosters/field_enemy_manager.h"
#include "field/run/rosters/field_party_manager.h"
#include "frame/scenes/game_scene_manager.h"
#include "playtest/preview.h"
#include "playtest/screen_view.h"
#include "support/game_test.h"
#include "support/level.h"
#include "support/rows.h"
#include "ui/runscreens/reels/field_skill_select_reel.h"

namespace field {

/// A run of Rowan and Wren, past the tutorial, on a stage of three floors whose one level holds what a test puts there.
/// The easy portal advances one floor, the hard one two.
class RunTest : public test::StageTest {
 protected:
  static constexpr int StageId = 900, FloorId = 900, FieldId = 9000;
  static constexpr int HeroId = 1, AllyId = 3;

  /// A spawn point of one slime, far from the party, with further fields.
  static std::string Slime(std::string_view fields = R"("level": 1)") {
    return fmt::format(R"(,{{"tag": "FieldEvent", "position": [0, 0, 40], "FieldSpawnEnemyPoint": {{"enemyId": 1,
        "eventTriggerPhase": "ChangedWave", {}}}}})",
                       fields);
  }

  /// `events` are further nodes of the level, each after a comma.
  void Prepare(std::string events = "") {
    levelEvents = std::move(events);
    AddStage();
    LocalLogicHeroBox(Saves().HeroBox()).Save();
    Saves().Party()->BootParty(HeroId, AllyId);
    Saves().Player()->UpdateTutorialProgress(2);
    Saves().Achievement()->Setup({HeroId});
    Saves().Field()->FieldInfo()->masterStageId = StageId;
    Saves().Save();
  }

  /// The game's own stage instead, for heroes of the highest rarity.
  void PrepareTower(int heroId, int allyId) {
    Prepare();
    LocalLogicHeroBox(Saves().HeroBox()).MaxRarity();
    Saves().Party()->BootParty(heroId, allyId);
    Saves().Field()->FieldInfo()->masterStageId = MasterLoader::LoadStartupData()->stageId;
  }

  void Enter() {
    GameSceneManager::Instance()->Boot(GameSceneType::Field);
    run = World::FindComponent<FieldManager>();
  }

  void Start(std::string events = "") {
    Prepare(std::move(events));
    Enter();
    WaitUntilLive();
  }

  void WaitUntilLive() {
    RunUntil([this] { return run->CanFieldUpdate(); });
    RunFrames(3);
  }

  /// Kills the game, and boots it again as far as the empty stage.
  void Kill() {
    player->Relaunch(/*kill=*/true);
    playtest::BootToEmptyStage(*player);
    AddStage();
  }

  /// As a player ends it: going home, or killed and settled at the next start without being taken up.
  void EndRun(bool isSettled) {
    if (isSettled) {
      run->SaveCurrentFieldData();
      Kill();
      FieldManager::ReflectFieldInfoForSaveData();
    } else {
      run->GoHome();
      Play("until FieldResultPanel");
      Kill();
    }
  }

  void TakePortal(std::string_view difficulty) {
    const auto json = fmt::format(
        R"({{"FieldNextFloorPoint": {{"nextFloorDifficulty": "{}", "skipFloorNumText": null}}}})", difficulty);
    const auto portal = Template::Decode("Portal", json)->Instantiate();
    run->GoNextFloor(*portal->GetComponent<FieldNextFloorPoint>());
    portal->Destroy();
  }

  /// Taps the reel of that index, once the reels have stopped.
  void Choose(std::size_t reel, std::size_t reelCount) {
    Play("until FieldSkillSelectPanel\nwait 4");
    const auto reels = World::FindComponents<FieldSkillSelectReel>();
    ASSERT_EQ(reels.size(), reelCount);
    player->Tap(playtest::ReachablePoint(reels[reel]->GetNode()).value());
    RunUntil([&] { return !reels[reel]; });
    RunFrames();
  }

  void Hurt(FieldCharacterController& victim, int amount) {
    const FieldCharacterHitParameter hit(amount, /*isCritical=*/false, /*knockback=*/0, Vector3::Forward);
    run->BattleManager()->HitInternal(victim, hit, std::nullopt);
  }

  void WinBattle() {
    for (const auto& enemy : run->EnemyManager()->EnemyControllers()) Hurt(*enemy, 1'000'000);
    RunUntil([this] { return run->BattleManager()->IsBattleCompleted(); });
  }

  static LocalModelLoader& Saves() { return LocalModelLoader::Instance(); }
  LocalLogicFieldParty& Party() const { return *run->LocalLogicFieldPartyData(); }
  LocalLogicFieldInfo& Progress() const { return *run->LocalLogicFieldInfoData(); }
  LocalLogicFieldHero& Hero() const { return *Party().LocalLogicFieldHero(); }
  LocalLogicFieldAlly& Ally() const { return *Party().LocalLogicFieldAlly(); }
  FieldCharacterController& HeroController() const { return *run->PartyManager()->PartyControllers().front(); }
  int SkillCount() const { return static_cast<int>(Party().GetEquipmentMasterSkillId().size()); }

  Ref<FieldManager> run;

 private:
  void AddStage() {
    test::AddRow<MasterStage>(StageId, R"({"floorIds": [900, 900, 900], "stageBaseLevel": 6})");
    test::AddRow<MasterFloor>(FloorId, R"({"fireFieldIds": [9000, 9001], "floorPartyLevelExp": 10,
        "easyPortalSkipFloorNumbers": [1], "normalPortalSkipFloorNumbers": [1], "hardPortalSkipFloorNumbers": [2]})");
    for (const int id : {FieldId, FieldId + 1}) test::AddRow<MasterField>(id, R"({"levelId": "Test", "bgId": "Test"})");

    const std::string level = fmt::format(R"({{"NavMeshSurface": {{"mesh": "Test"}}, "children": [
        {{"NavArea": {{"kind": "Ground", "size": [14, 100]}}}},
        {{"tag": "FieldStartPoint", "position": [1, 0, -40], "FieldStartPoint": {{}}}},
        {{"tag": "FieldWallL", "position": [-6, 0, 0]}}, {{"tag": "FieldWallR", "position": [6, 0, 0]}},
        {{"tag": "FieldWallB", "position": [0, 0, -45]}}, {{"tag": "FieldWallT", "position": [0, 0, 45]}},
        {{"tag": "FieldDoor", "position": [0, 0, 46]}} {}]}})",
                                          levelEvents);
    const auto mesh = content::BakeNavMesh(content::NavAreasOf(*Template::Decode("Level", level)));
    test::MountAssets({{NavMesh::AssetKind, "Test", mesh},
                       {Template::AssetKind, "Scenes/Level/Test", level},
                       {Template::AssetKind, "Scenes/BG/Test", R"({"name": "Scenery"})"}});
  }

  std::string levelEvents;
};

}  // namespace field
