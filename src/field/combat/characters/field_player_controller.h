#pragma once

#include <functional>

#include "engine/core/per_boot.h"
#include "field/combat/characters/field_character_controller.h"

namespace field {

class FieldHero;

/// Drives the hero: it walks while the stick is held, and otherwise attacks the nearest enemy by itself.
class FieldPlayerController : public FieldCharacterController {
 public:
  /// A switch that only the developer tools use.
  static inline PerBoot<bool> isDenyHeroAttack;

  using FieldCharacterController::FieldCharacterController;

  /// `onPlayerDied` may refuse the death by answering false. `onAnnihilated` follows the death motion.
  void RegisterDiyingCallbacks(std::function<bool()> onPlayerDied, Action<> onAnnihilated);

  bool CanControl() const;
  /// The stick's x and y give the way; the hero always walks at full speed.
  void MoveInput(Vector3 direction, float power);
  void MoveInputEnd();
  void Appeal();
  void AppealEnd();
  void ShowLevelUpText();
  void Resurrect(float hpRatio, const OptionalText& uiParam);

  Ref<FieldHero> GetControlHero() const;
  /// The nearest living enemy.
  Ref<FieldCharacter> PostTargetCharacter() const { return postTargetCharacter; }
  Ref<FieldCharacter> GetCharacterToAttack() const { return target ? target : postTargetCharacter; }

  FieldPartyCategory GetPartyCategory() const override { return FieldPartyCategory::Ally; }
  bool IsPlayer() const override { return true; }
  void UpdatePartyInfo() override;
  void Die() override;

 protected:
  void InitInternal(Ref<FieldObjectUIContainer> uiContainer) override;
  void AlreadyDeadProcess() override;
  void OnUpdateState(float delta, const CharacterList& units) override;
  void SearchTarget(const CharacterList&) override { target = postTargetCharacter; }

 private:
  void ChooseTarget(const CharacterList& units);
  void EngageTarget();
  void StandDownFrom(State ended);

  Ref<FieldCharacter> postTargetCharacter;
  std::function<bool()> onPlayerDiedCallback;
  Action<> onAnnihilatedCallback;
};

}  // namespace field
