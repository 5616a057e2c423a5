#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/pending.h"
#include "engine/core/per_boot.h"
#include "field/combat/characters/field_character_controller.h"
#include "field/combat/characters/field_character_manager.h"
#include "field/run/rosters/character_controller_lookup.h"

namespace frame {
class ResourceHandle;
}
namespace data {
class LocalLogicFieldParty;
}

namespace field {

class FieldAllyController;
class FieldCharacterMarker;
class FieldEnemyManager;
class FieldPlayerController;

/// The player's side of a run: the hero and perhaps an ally, with their controllers and ground markers. They last for
/// the whole run.
class FieldPartyManager final : public FieldCharacterManager {
 public:
  static constexpr int PlayerUniqueId = 1;
  static constexpr int AllyUniqueId = 2;
  static constexpr float WaitDurationLevelUpDelayAction = 0.5f;

  struct Callbacks {
    TriggerFunc triggerEnter;
    TriggerFunc triggerExit;
    /// Answers whether the hero stays dead.
    std::function<bool()> onPlayerDied;
    Action<> onAnnihilated;
  };

  static Ref<FieldPartyManager> Create(Routine& initializer, FieldManager& fieldManager, Callbacks callbacks);
  /// Tests false outside a run.
  static Ref<FieldPartyManager> Instance() { return *instance; }
  static bool IsPlayer(const Node& object);

  FieldPartyManager();
  ~FieldPartyManager() override;

  Routine Init(Ref<FieldManager> fieldManager, Callbacks callbacks);
  Routine SetUp(bool doNeedToPoolEffects);
  void OnUpdate(float delta, const FieldEnemyManager& enemyManager);
  /// All that goes on while the run stands still for the hero's fall.
  void OnUpdatePlayerState(float delta);
  void Pause();
  void PauseWithoutPlayer();
  void Resume();
  void ChangeGameSpeed(float speed);
  void Save();
  void Reset();
  void Destroy();

  const CharacterList& PartyCharacters() const { return partyCharacters; }
  const ControllerList& PartyControllers() const { return partyControllers; }
  const CharacterControllerLookup& PartyCharacterToControllerLookupTable() const { return lookup; }
  Ref<FieldCharacter> PlayerCharacter() const { return playerCharacter; }
  Ref<FieldCharacter> AllyCharacter() const { return allyCharacter; }
  Ref<FieldPlayerController> GetPlayerController() const;
  Vector3 GetPlayerCharacterHUDPosition() const;
  Vector3 GetPlayerCharacterPosition() const;
  Quaternion GetPlayerCharacterRotation() const;
  bool IsPlayerOrAlly(const Ref<FieldCharacter>& character) const;
  const std::shared_ptr<LocalLogicFieldParty>& LocalLogicFieldPartyData() const;

  void MoveInput(Vector3 direction, float power);
  void MoveInputEnd();
  void Appeal();
  void AppealEnd();
  void DetectPlayerCollisionsAlreadyInRange();
  void ResetCollisionCounter();
  void InBattle();
  void OutBattle();
  /// After the party's skills have changed.
  void UpdatePartyInfo();

  void GetAttackAreaDataList(AttackAreaList& areaList) const;
  void GetAttackSignShapeDataList(AttackShapeList& areaList) const;
  void DoActionSelfHarm(const FieldCharacterController::SelfHarmFunc& func);
  void FireBullet(const FieldBulletControlParamter& param);
  void TrashUnusedPartyActionEffects() { UnloadPreloadedCharacterActionEffect(preloadedPartyActionMasterEffectIds); }

  /// The only heal that brings a fallen ally back.
  void ApplyAngleHeal(int amount);
  void ApplyLevelupHeal(bool withUI);
  void ApplyHealItem(bool withUI);
  void ResurrectPlayer(float hpRatio);
  void ResurrectOrHealAllys(float hpRatio);
  /// The action follows `WaitDurationLevelUpDelayAction` later, unless the floor ends first.
  void ShowLevelUpText(Action<> delayAction);

 private:
  struct DelayedAction {
    Action<> action;
    float waited = 0;
  };

  Routine CreateHero(Callbacks callbacks);
  Routine CreateAlly();
  /// Loads a template that lasts as long as the party.
  Pending<Ref<Node>> LoadInstance(std::string address);
  /// `marker` is a member.
  Routine LoadMarker(FieldCharacterType type, Ref<Node> parent, Ref<FieldCharacterMarker>& marker);
  Routine InitBody(Ref<FieldCharacter> body, FieldCharacterInitData initData);
  void Enlist(Ref<FieldCharacter> body, FieldCharacterController& controller);
  Routine PoolActionObjects();
  void UpdateTargetMarker(float delta);
  void HideTargetMarker();
  void OnUpdateDelayAction(float delta);
  void HealParty(int amount, float (IFieldCharacterData::*kindRatio)() const, bool withUI);
  void HealOrResurrectAlly(int amount);

  static inline PerBoot<Ref<FieldPartyManager>> instance;

  std::unique_ptr<FieldPlayerController> playerController;
  std::unique_ptr<FieldAllyController> allyController;
  Ref<FieldCharacter> playerCharacter, allyCharacter;
  /// The hero first.
  CharacterList partyCharacters;
  ControllerList partyControllers;
  CharacterControllerLookup lookup;
  Ref<FieldCharacterMarker> playerMarker, allyMarker, targetMarker;
  /// The agents and the markers.
  std::vector<std::shared_ptr<ResourceHandle>> handles;
  std::vector<int> preloadedPartyActionMasterEffectIds;
  std::vector<DelayedAction> waitLevelUpDelayActions;
};

}  // namespace field
