#pragma once

#include "engine/core/per_boot.h"
#include "field/combat/characters/field_non_player_controller.h"

namespace data {
class IFieldAllyData;
}

namespace field {

class FieldAlly;

/// Drives the ally: it fights while there are enemies and the hero is near, and otherwise keeps to the hero's side.
class FieldAllyController : public FieldNonPlayerController {
 public:
  /// In radii of the ally's agent.
  static constexpr float ApproachPlayerDistance = 6;
  static constexpr float WaitTimeFollowingPlayerDuration = 0.75f;

  /// A switch that only the developer tools use.
  static inline PerBoot<bool> isDenyAllyAttack;

  using FieldNonPlayerController::FieldNonPlayerController;

  void SetDefaultFollowingCharacter(Ref<FieldCharacter> character) { defaultFollowingTarget = character; }
  /// `onAnnihilated` runs when the dead ally's model has vanished.
  void RegisterDiyingCallbacks(Action<> onDied, Action<> onAnnihilated);
  void HealOrResurrect(int amount, const OptionalText& uiParam);

  Ref<FieldAlly> GetControlAlly() const;
  std::shared_ptr<IFieldAllyData> ControlAllyData() const;
  bool IsShouldAllyReturnToPlayer() const;
  bool IsCanOnUpdateState(const CharacterList& units) const;

  FieldPartyCategory GetPartyCategory() const override { return FieldPartyCategory::Ally; }
  Ref<FieldCharacter> SearchTargetAtRandom(const CharacterList& units) const override;

 protected:
  void InitInternal(Ref<FieldObjectUIContainer> uiContainer) override;
  void OnUpdateState(float delta, const CharacterList& units) override;
  void SearchTarget(const CharacterList& units) override;

 private:
  bool KeepsToPlayer() const;
  void FollowPlayer(float delta);

  Ref<FieldCharacter> defaultFollowingTarget;
  float waitTimeFollowingPlayer = 0;
};

}  // namespace field
