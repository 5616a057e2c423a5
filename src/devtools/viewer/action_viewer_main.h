#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/save/run/skill_flags.h"
#include "data/save/store/local_model.h"
#include "devtools/party/debug_party_info.h"
#include "field/combat/actions/playing_effects.h"
#include "field/combat/combat_types.h"
#include "field/run/flow/field_common_effect_cache.h"
#include "field/run/rosters/character_controller_lookup.h"

namespace data {
class IFieldCharacterData;
class LocalCollectiveEquip;
class LocalLogicFieldParty;
struct MasterAction;
struct MasterHit;
}  // namespace data
namespace frame {
class ResourceHandle;
}
namespace field {
class FieldAttackAreaPlayer;
class FieldBulletManager;
class FieldFloorParameter;
class FieldIndependentActionManager;
class FieldObjectUIContainer;
class IFieldActionHit;
}  // namespace field

namespace devtools {

class ViewerCameraController;
class ViewerCharacterController;

/// The root of the action viewer, a developer scene in which the field's combat runs on one hero, an optional ally and
/// one enemy. It stands in for the run's managers: it builds the characters from its configuration, plays the actions
/// that the developer panel asks for, and resolves every hit itself, without damage, logging each one's breakdown
/// (action_viewer_hits.cpp). The device's save models are changed in memory only.
class ActionViewerMain final : public Component {
 public:
  enum class Slot { Hero, Ally, Enemy };

  /// One character of the scene. `RarityOrLevel` is the rarity of a hero or an ally and the level of the enemy.
  struct CharacterInfo : DebugPartyCharacterInfo {
    /// The developer panel's choice.
    int actionSequenceListIndex = 0;
    Ref<Node> spawnPoint;
    FIELDS_WITH(DebugPartyCharacterInfo, actionSequenceListIndex, spawnPoint)

    Ref<Node> agent;
    /// Set while the agent loads.
    std::shared_ptr<ResourceHandle> agentHandle;
    std::shared_ptr<ViewerCharacterController> controller;
  };

  static constexpr int HeroUniqueId = 1;
  static constexpr int AllyUniqueId = 2;
  static constexpr int EnemyUniqueId = 1000;
  static constexpr int ActionEffectPoolCount = 4;
  static constexpr int TargetFrameRate = 60;
  static constexpr int ScreenBaseHeight = 1280;
  static constexpr float TurnSeconds = 0.1f;

  ActionViewerMain();
  ~ActionViewerMain() override;

  bool IsInitialized() const { return isInitialized; }
  /// The controller of a slot, or null.
  Ref<ViewerCharacterController> Controller(Slot slot) const;
  const CharacterInfo& Info(Slot slot) const;
  bool IsNoDamageMode() const { return noDamageMode; }
  /// Remembers the panel's choice of a sequence for that character.
  void ChooseSequence(Slot slot, int index) { InfoOf(slot).actionSequenceListIndex = index; }

  /// Plays one action of one of the controller's sequences; indices outside its lists do nothing.
  void PlayAction(Ref<ViewerCharacterController> controller, int sequenceIndex, int actionIndex,
                  Action<> onEnded = nullptr);
  /// One frame of steering the controlled character; the others turn to their targets.
  void MoveInput(Vector2 direction, float power);
  void MoveInputEnd();
  void EquipSkill(int masterSkillId);

  // Hits (action_viewer_hits.cpp).
  void HitAttack(FieldCharacterController& defender, const IFieldActionHit& hit);
  void HitSelfHarm(FieldCharacterController& controller, int amount, bool forEnemy);
  void HitActionSelfHarm(FieldCharacterController& controller, const MasterAction& action);
  void HitStatusConditions(FieldCharacterController& defender);
  void ShowHitEffect(const FieldCharacterController& target, const MasterHit* hit);

 private:
  void WhenStarted() override;
  void EachFrame() override;

  Routine Start();
  Routine Init();
  Routine ChangeBG(Action<> onEnded);
  Routine ChangeParty(Action<> onEnded);
  Routine ChangeEnemyParty(Action<> onEnded);
  Routine CreateHero(Slot slot);
  Routine CreateEnemy();
  /// Loads the slot's agent, puts a body on it and gives it a controller.
  Routine CreateCharacter(Slot slot, std::shared_ptr<IFieldCharacterData> data);
  Routine PoolActionEffects(Ref<ViewerCharacterController> controller);
  /// Makes the slot's device record of that hero, at that rarity, and gives its id; 0 when there is no such hero.
  int EnlistInHeroBox(Slot slot, int masterId, int rarity);
  void CollectEquipment(std::vector<DebugCollectiveEquipsInfo>& list, int categoryId, std::vector<std::string>& boxIds,
                        Records<LocalCollectiveEquip>& pieces);
  void TargetEnemy();
  void TargetParty();
  CharacterInfo& InfoOf(Slot slot);
  Vector3 ControlledPosition() const;

  // Hits (action_viewer_hits.cpp).
  void UpdateStatusConditionHit();
  void UpdateAttackHit();
  void UpdateSelfHarm();
  void UpdateEffect(float delta);
  bool HitStatusCondition(FieldCharacterController& defender, FieldCharacterStatusCondition condition,
                          float resistance);
  void HitWithAreas(const AttackAreaList& areas, const std::vector<Slot>& defenders);
  void RecordDamage(const FieldCharacterController& defender, const IFieldActionHit& hit, int damage) const;
  ControllerList ControllersOf(std::initializer_list<Slot> slots) const;

  CharacterInfo heroInfo, allyInfo, enemyInfo;
  Ref<Node> explainUI;
  std::vector<DebugCollectiveEquipsInfo> equipCollectionsBody, equipCollectionsHead, equipCollectionsAcc;
  std::vector<DebugSkillInfo> equipSkills;
  bool showAttackAreaDebug = true;
  std::string presetLoadFileName = "party1";
  std::string presetSaveFileName = "party1";
  std::string presetDescription;
  FIELDS(heroInfo, allyInfo, enemyInfo, explainUI, equipCollectionsBody, equipCollectionsHead, equipCollectionsAcc,
         equipSkills, showAttackAreaDebug, presetLoadFileName, presetSaveFileName, presetDescription)

  /// Hits, self harm and condition ticks are shown, logged and recorded, and take nothing.
  const bool noDamageMode = true;
  bool isInitialized = false;
  std::shared_ptr<FieldFloorParameter> floorParameter;
  Ref<FieldAttackAreaPlayer> attackAreaPlayer;
  std::unique_ptr<ViewerCameraController> cameraController;
  Ref<FieldObjectUIContainer> characterUIContainer;
  std::shared_ptr<ResourceHandle> characterUIContainerHandle;
  std::shared_ptr<LocalLogicFieldParty> localLogicFieldPartyData;
  Ref<FieldIndependentActionManager> independentActionManager;
  Ref<FieldBulletManager> bulletManager;
  CharacterControllerLookup characterToControllerLookup;
  Ref<ViewerCharacterController> controlCharacterController;
  float criticalDamageRatio = 1;
  FieldCommonEffectCache commonEffectCacher;
  /// One entry for each preload.
  std::vector<int> preloadedPartyActionMasterEffectIds;
  PlayingEffects playingHitEffects;
  Routine bgCreator, partyCreator, enemyCreator;
};

}  // namespace devtools
