#pragma once

#include <deque>
#include <memory>
#include <string>

#include "engine/core/per_boot.h"
#include "field/run/flow/field_common_effect_cache.h"
#include "field/run/flow/field_floor_music.h"
#include "field/run/flow/field_floor_scenes.h"

namespace data {
class LocalField;
class LocalLogicField;
class LocalLogicFieldCamera;
class LocalLogicFieldInfo;
class LocalLogicFieldLotterySkillBox;
class LocalLogicFieldParty;
struct LocalFieldInfo;
struct MasterFloor;
struct MasterGameParameter;
struct MasterStage;
}  // namespace data
namespace ui {
class FieldResultPanel;
class SwitchFieldTransition;
}  // namespace ui

namespace field {

class FieldBattleManager;
class FieldBattleScore;
class FieldBulletManager;
class FieldCameraManager;
class FieldEnemyManager;
class FieldEventManager;
class FieldFloorParameter;
class FieldIndependentActionManager;
class FieldLandmarkController;
class FieldNextFloorController;
class FieldNextFloorPoint;
class FieldObjectUIContainer;
class FieldPartyManager;
class FieldSpawnEnemyPoint;
class FieldUIController;
enum class NextFloorDifficulty;

/// The root of one run, and the hub through which field code reaches the run's data and the other managers. The field
/// scene makes it, steps `Boot` and `Begin`, calls `OnUpdate` each frame and steps `Destroy`. Its work is spread by job
/// over field_manager.cpp (boot and teardown) and flow/field_manager_*.cpp.
class FieldManager final : public Component {
 public:
  static constexpr int ReelInnerSkillCount = 3;

  // Switches of the developer menu; nothing reads them.
  static inline PerBoot<bool> ShowLoadingTime;
  static inline PerBoot<bool> showScoreDebug;

  static Ref<FieldManager> Create(Ref<Node> parent);
  static std::string LevelSceneNameToAddress(const std::string& name);
  static std::string BGSceneNameToAddress(const std::string& name);

  FieldManager();
  ~FieldManager() override;

  /// Ends with the first floor loaded.
  Routine Boot();
  /// Between floors, and at the run's end.
  void Reset();
  Routine Destroy();

  Ref<FieldBattleManager> BattleManager() const { return battleManager; }
  Ref<FieldIndependentActionManager> IndependentActionManager() const { return independentActionManager; }
  Ref<FieldEventManager> EventManager() const { return eventManager; }
  Ref<FieldPartyManager> PartyManager() const { return partyManager; }
  Ref<FieldEnemyManager> EnemyManager() const { return enemyManager; }
  Ref<FieldCameraManager> CameraManager() const { return cameraManager; }
  Ref<FieldBulletManager> BulletManager() const { return bulletManager; }
  Ref<FieldUIController> UIController() const { return uiController; }
  Ref<FieldObjectUIContainer> CharacterUIContainer() const { return characterUIContainer; }
  /// One object for the whole run, refilled at each floor.
  const std::shared_ptr<FieldFloorParameter>& FloorParameter() const { return floorParameter; }
  FieldLandmarkController& LandmarkController() const { return *landmarkController; }
  FieldNextFloorController& NextFloorController() const { return *nextFloorController; }

  /// The only live copy of the run; the save model gets a copy at each checkpoint.
  const std::shared_ptr<LocalLogicField>& CurrentLogicFieldData() const { return run; }
  const std::shared_ptr<LocalLogicFieldParty>& LocalLogicFieldPartyData() const;
  const std::shared_ptr<LocalLogicFieldInfo>& LocalLogicFieldInfoData() const;
  const std::shared_ptr<LocalLogicFieldCamera>& LocalLogicFieldCameraData() const;
  const std::shared_ptr<data::LocalLogicFieldLotterySkillBox>& LocalLogicFieldLotterySkillBox() const;

  // The frame, the pauses and the stick (field_manager_frame.cpp).

  void OnUpdate();
  // These three take effect at the next update, which still runs.
  void Pause();
  void PauseWithoutPlayer() { doPauseWithoutPlayer = true; }
  void PauseByDebug() { doPauseByDebug = true; }
  /// At once; a debug pause stays.
  void Resume();
  void ResumeByDebug();
  void ChangeGameSpeed(float speed);
  float GetDeltaTime() const;
  bool CanFieldUpdate() const;
  bool CanConversationUpdate() const;
  bool CanConversationEnable() const;
  void MovePlayer(Vector2 direction, float power);
  void MoveEndPlayer();

  // Floors (field_manager_floors.cpp).

  /// Loads and sets up the current floor.
  Routine Load();
  /// The floor's story, music and overdue level-ups; then it is live.
  Routine Begin();
  Routine Unload(bool unloadAll);
  /// Ignored while the floor is already being left.
  void GoNextFloor(const FieldNextFloorPoint& point);
  void SetPartyPositionByStartPoint();

  // Checkpoints and the run's end (field_manager_saving.cpp).

  void SaveCurrentFieldData();
  static void SaveFieldData(const std::shared_ptr<LocalField>& field);
  void SaveCurrentComebackData();
  /// The same after a hit, which comes many times a second: switched in whole but not synced, so that a power cut may
  /// give back a little HP and nothing else.
  void SaveHpCheckpoint();
  /// Ignored while the floor is already being left.
  void GoHome();
  void GoHomeByGameOver() { GoHome(); }
  /// Settles a saved run that will not be resumed, and clears it.
  static void ReflectFieldInfoForSaveData();
  /// Reports the saved run.
  static void SendAnalyticsOfExitField();

  // Shrines and level-ups (field_manager_skills.cpp).

  void Angel();
  void Camp();
  void Devil();
  void God();
  void AngelSkill();
  void CampSkill();
  void EquipSkill(int masterSkillId);
  /// The number of reels at a level-up.
  int GetPartyLevelupSkillCount() const;

  // What the battle reports (field_manager_battle.cpp).

  void SpawnEnemies(Ref<FieldSpawnEnemyPoint> point);
  void KillEnemy(int masterEnemyId, int enemyLevel);
  // An enemy has dropped it.
  void ApplyDropMaterial(int masterDropItemId);
  void ApplyDropEquipmentItem(int masterDropItemId);
  void ApplyDropGold(int gold);
  void ApplyDropExp(int exp);
  void ApplyDropHealItem();
  // Its pickup has reached the hero.
  void ApplyItem(int masterDropItemId);
  void ApplyCollectiveEquipItem(int masterDropItemId);
  void ApplyGold(int gold);
  void ApplyExp(int exp);
  void ApplyHealItem();
  /// May ask for a review; `onFinished` is told whether the banner must wait for one more tap.
  void OnBeginSubjugationEnding(Action<bool> onFinished);

 private:
  void StartNewRun();
  void RestoreSavedRun();
  int DrawFirstField();
  Routine LoadCommonAssets();
  Routine CreateManagers();
  Routine CreateBattleManager();
  Routine CreatePartyManager();
  Routine CreateUIController();

  void ApplyPauseRequests();
  void PauseManagers(bool withPlayer);
  void ResumeManagers();
  void UpdateManagers();

  void LoadTutorial();
  void DrawPortals();
  void CommitPendingDrops();
  void SetUpPortals();
  Routine SetUpManagers();
  /// Starts the routine that leaves the floor, behind a fade to black.
  void SwitchField(Routine switcher, float fadeSeconds);
  Routine GoNextField(NextFloorDifficulty difficulty);
  /// The progress as it will be behind that portal.
  std::shared_ptr<LocalFieldInfo> LoadNextFloor(NextFloorDifficulty difficulty);
  Routine LoadingNextFloor(std::shared_ptr<const LocalFieldInfo> next);
  int MusicOfFloor(int floorIndex) const;

  void SaveCheckpoints();
  void CollectPendingLoot();
  Routine GoHomeInternal();
  Ref<FieldResultPanel> ShowResult(int reachedFloor, Action<> onGoHome);

  /// Offers take turns: new reels would replace the ones on show, and with them a choice that a door may wait for.
  void QueueOffer(Action<> offer);
  void ShowDueOffer();
  Routine ChooseOverdueLevelUps();
  void OnPartyLevelUp(int exp, int expRemaining);
  /// `onChosen` runs after the skill is equipped, or at once when there is none to offer.
  void OfferLevelUp(Action<> onChosen);
  void FinishLevelUp(int exp, int expRemaining);
  void AfterConversation(void (FieldManager::*offer)());
  void DevilSkill();
  void GodSkill();
  void AcceptDevil(int masterSkillId);
  void FinishShrine(void (LocalLogicFieldInfo::*record)(), void (FieldBattleManager::*complete)());

  bool MeetsScoreCondition(const FieldSpawnEnemyPoint& point) const;
  void OnBattleCompleted(FieldBattleScore& score);
  void RecordBattleScore(FieldBattleScore& score);
  /// Answers whether the hero stays dead.
  bool OnPlayerDied();
  void ShowContinueDialog(int floorNumber);
  void Continue();
  void ReviveParty();
  void ShowScore();
  void ShowScoreAndFloor(int floorNumber);

  Ref<FieldBattleManager> battleManager;
  Ref<FieldIndependentActionManager> independentActionManager;
  Ref<FieldEventManager> eventManager;
  Ref<FieldPartyManager> partyManager;
  Ref<FieldEnemyManager> enemyManager;
  Ref<FieldCameraManager> cameraManager;
  Ref<FieldBulletManager> bulletManager;
  Ref<FieldUIController> uiController;
  Ref<FieldObjectUIContainer> characterUIContainer;
  Ref<SwitchFieldTransition> transition;
  std::shared_ptr<FieldFloorParameter> floorParameter;
  std::unique_ptr<FieldLandmarkController> landmarkController;
  std::unique_ptr<FieldNextFloorController> nextFloorController;

  std::shared_ptr<LocalLogicField> run;
  std::shared_ptr<const MasterStage> masterStage;
  std::shared_ptr<const MasterFloor> masterFloor;
  std::shared_ptr<const MasterGameParameter> masterGameParameter;

  FieldFloorScenes scenes;
  FieldFloorMusic music;
  FieldCommonEffectCache commonEffectCacher;
  ResourceHandlePtr tutorialResourceHandle;

  /// The floor change or the way home; while it runs, nothing else does.
  Routine fieldSwitcher;
  /// True until the first floor of a resumed run is set up.
  bool isComebackField = false;
  bool isFieldBegun = false;
  bool doNeedToPoolPartyObjects = true;
  int levelUpCountInBeginState = 0;
  std::deque<Action<>> waitingOffers;

  bool isPaused = false, isPausedWithoutPlayer = false, isPausedByDebug = false;
  bool doPause = false, doPauseWithoutPlayer = false, doPauseByDebug = false;
  float gameSpeed = 1;
  /// While the boss's defeat is celebrated.
  bool isIgnoreMove = false;
};

}  // namespace field
