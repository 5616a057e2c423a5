#pragma once

#include "field/combat/characters/field_character_controller.h"
#include "field/combat/characters/field_non_player_ai_controller.h"

namespace data {
class IFieldEnemyData;
}

namespace devtools {

/// A hero or an ally of the action viewer. It decides nothing by itself: it stands, turns to the target that the
/// viewer gives it, walks while the developer steers it, and acts only when the viewer plays one of its actions.
class ViewerCharacterController : public FieldCharacterController {
 public:
  /// How long a turn to the target takes, whatever is asked.
  static constexpr float TurnSeconds = 0.1f;
  static constexpr float IdleBlendSeconds = 0.25f;

  using FieldCharacterController::FieldCharacterController;

  virtual void Init(Ref<FieldCharacter> body, Ref<FieldObjectUIContainer> uiContainer, FireBulletFunc onFireBullet,
                    SpawnDamageFloorFunc spawnDamageFloor, RegisterIndependentActionFunc registerIndependentAction);

  /// One frame's walk at full speed, whatever the power. Nothing during a knockback.
  void MoveInput(Vector3 direction, float power);
  void MoveInputEnd();
  void LookAtTarget(float duration);

  FieldPartyCategory GetPartyCategory() const override { return FieldPartyCategory::Ally; }

 protected:
  void InitInternal(Ref<FieldObjectUIContainer> uiContainer) override;
  void OnUpdateState(float delta, const CharacterList& postTargets) override;
  void SearchTarget(const CharacterList&) override {}
};

/// The viewer's enemy. Its AI selector is built from the enemy's lists, so that missing lists are reported, and is
/// never consulted.
class ViewerTargetCharacterController final : public ViewerCharacterController {
 public:
  using ViewerCharacterController::ViewerCharacterController;

  std::shared_ptr<IFieldEnemyData> ControlEnemyData() const;
  FieldPartyCategory GetPartyCategory() const override { return FieldPartyCategory::Enemy; }

 protected:
  void InitInternal(Ref<FieldObjectUIContainer> uiContainer) override;

 private:
  FieldNonPlayerAiController fieldNonPlayerAiController;
};

}  // namespace devtools
