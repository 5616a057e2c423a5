/*
 * Runs the hero's state machine: the stick moves the hero, and otherwise the hero picks the
 * nearest enemy and attacks it again and again. An ordinary update refreshes the nearest enemy,
 * chooses a target, engages it, and last updates the body. Input, appeal, death and resurrection
 * write the same state, so the ends of a move, an appeal and an attack first check that their own
 * state still holds.
 */
#include "field/combat/characters/field_player_controller.h"

#include "data/rules/characters/field_character_data.h"
#include "field/run/bodies/field_hero.h"
#include "field/run/worldui/field_character_ui_controller.h"

namespace field {

void FieldPlayerController::InitInternal(Ref<FieldObjectUIContainer> uiContainer) {
  InitUIController(controlCharacter->GetNode().AddComponent<FieldPlayerUIController>(), uiContainer);
  CreateHpGauge();
  CreateElementBalls();
}

void FieldPlayerController::RegisterDiyingCallbacks(std::function<bool()> onPlayerDied, Action<> onAnnihilated) {
  onPlayerDiedCallback = std::move(onPlayerDied);
  onAnnihilatedCallback = std::move(onAnnihilated);
}

Ref<FieldHero> FieldPlayerController::GetControlHero() const { return controlCharacter.As<FieldHero>(); }

bool FieldPlayerController::CanControl() const { return !IsUnableToBattle() && isControlable && !IsFreeze(); }

void FieldPlayerController::MoveInput(Vector3 direction, float) {
  // Knockback blocks the stick only here; CanControl may still answer true during one.
  if (!CanControl() || knockbackDuration > 0) return;
  // With the target dropped, the hero searches afresh once the stick is released.
  target = nullptr;
  state = State::Move;
  // The stick's y becomes z and its tilt is lost: (0.3, 0.4) turns into (0.6, 0, 0.8).
  const Vector3 heading = Vector3{direction.x, 0, direction.y}.Normalized();
  if (heading != Vector3::Zero) controlCharacter->MoveInput(heading, 1);
}

void FieldPlayerController::MoveInputEnd() { StandDownFrom(State::Move); }

void FieldPlayerController::Appeal() {
  controlCharacter->Appeal();
  state = State::Appeal;
}

void FieldPlayerController::AppealEnd() { StandDownFrom(State::Appeal); }

void FieldPlayerController::StandDownFrom(State ended) {
  if (state != ended) return;
  controlCharacter->Idle();
  state = State::Idle;
}

void FieldPlayerController::ShowLevelUpText() {
  if (characterUIController) characterUIController->ShowTextLevelUp();
}

void FieldPlayerController::OnUpdateState(float delta, const CharacterList& units) {
  if (state != State::Appeal && !IsDeadState()) {
    if (IsFreeze()) {
      // The early return also skips the body's update at the end.
      freezeRemainTime -= delta;
      return;
    }
    // Refreshed even while moving, since GetCharacterToAttack falls back on it when there is no
    // target. It must precede ChooseTarget, whose search copies it.
    postTargetCharacter = SearchLowest(units, [this](const FieldCharacter& unit) { return DistanceTo(unit); });
    if (state != State::Move) {
      if (state != State::Attack) ChooseTarget(units);
      EngageTarget();
    }
  }
  controlCharacter->OnUpdate(delta);
}

void FieldPlayerController::ChooseTarget(const CharacterList& units) {
  // A dead target puts the state back to Idle, so the search below can run in the same update.
  if (target && target->IsDead()) {
    state = State::Idle;
    target = nullptr;
  }
  if (state != State::Idle || target) return;
  SearchTarget(units);
  if (target) state = State::PreAttack;
}

void FieldPlayerController::EngageTarget() {
  const bool isBetweenAttacks = state == State::PreAttack || state == State::PostAttack;
  if (!target) {
    if (isBetweenAttacks) state = State::Idle;
    if (state == State::Idle) controlCharacter->Idle();
    return;
  }

  if (state == State::Idle) return;
  LookAtTarget();
  if (state == State::LookAt) state = State::Idle;
  if (!isBetweenAttacks) return;
  // The callback's PostAttack lets the next update strike the same target again.
  AttackExe(0, 0, [this] {
    // An attack that death or the stick cancelled leaves the state as they set it.
    if (state == State::Attack) state = State::PostAttack;
  });
}

void FieldPlayerController::Die() {
  TraceHit("kill", "hero", 0);
  // With no callback, or one that answers true, the hero dies; on false the attack is cancelled
  // and the hero goes back to Idle. The state is written after the call, so it replaces any state
  // set during it.
  if (onPlayerDiedCallback && !onPlayerDiedCallback()) {
    CancelAttack();
    state = State::Idle;
  } else {
    state = State::Dead;
    CancelMove();
    controlCharacter->Die(FieldCharacter::BlendTime, Bind([this] { onAnnihilatedCallback(); }));
  }
  target = nullptr;
}

void FieldPlayerController::AlreadyDeadProcess() {
  state = State::Dead;
  // No completion is passed, so neither registered callback runs for a hero who is already dead.
  controlCharacter->Die(FieldCharacter::BlendTime, nullptr);
}

void FieldPlayerController::Resurrect(float hpRatio, const OptionalText& uiParam) {
  state = State::Idle;
  controlCharacter->Resurrect(FieldCharacter::BlendTime, nullptr);
  ControlCharacterData()->Resurrect(hpRatio);
  RecoverFromDefeat();
  ShowHealUI(uiParam);
}

void FieldPlayerController::UpdatePartyInfo() {
  FieldCharacterController::UpdatePartyInfo();
  if (const auto hero = GetControlHero()) hero->ShowGotSkill();
}

}  // namespace field
