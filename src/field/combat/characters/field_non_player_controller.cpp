/*
 * Runs the decisions of an ally or enemy as a small state machine. An idle character searches for
 * a target and starts to move; the movement mode then reports when it is time to act, and `Attack`
 * rolls whether it does. A finished attack changes the AI row, may freeze the character for a
 * while and leads back to idle. `target`, `state` and the timers carry this from frame to frame.
 */
#include "field/combat/characters/field_non_player_controller.h"

#include "data/master/rows/actions.h"
#include "data/rules/characters/field_character_data.h"
#include "engine/core/random.h"

namespace field {

void FieldNonPlayerController::OnUpdateState(float delta, const CharacterList& units) {
  if (!IsDeadState() && IsFreeze()) {
    freezeRemainTime -= delta;
    // When the freeze ends in this frame, the character goes idle and already decides again below.
    if (!IsFreeze()) ReturnToIdle();
  }
  if (!IsDeadState() && !IsFreeze()) Decide(delta, units);
  // The body is updated even while the character is frozen or dead.
  controlCharacter->OnUpdate(delta);
}

void FieldNonPlayerController::Decide(float delta, const CharacterList& units) {
  targetingTimeRemaining -= delta;
  // A target's death does not cut short an attack under way.
  if (target && target->IsDead() && state != State::Attack) ReturnToIdle();

  // With a target, a new search waits for Move and for the retarget timer; without one, it happens
  // only in Idle.
  if (target ? state == State::Move && targetingTimeRemaining <= 0 : state == State::Idle) {
    SearchTarget(units);
    if (target || Ai().GetAITargetType() == MasterAiTargetType::None) {
      state = State::Move;
      targetingTimeRemaining = Ai().GetIntervalToRetarget();
      // One that targets nobody sets out in the next frame, and so moves at every other one.
      if (!target) return;
    }
  }

  if (state == State::Move) {
    if (!UpdateMovement(delta)) return;
    // Set before the roll, so a failed roll also costs the full wait until the next try.
    attackWaitTime = Ai().GetActionBrainSpanWithFluctuation();
    Attack();
  } else if (state == State::Idle) {
    controlCharacter->Idle();
  } else if (state == State::PreAttack || state == State::PostAttack) {
    controlCharacter->Idle();
    ReturnToIdle();
  }
}

void FieldNonPlayerController::ReturnToIdle() {
  state = State::Idle;
  CancelMove();
  target = nullptr;
}

void FieldNonPlayerController::Attack() {
  CancelMove();
  // With a chance of 0.5, a roll of 0.3 acts, while 0.5 or more gives the target up.
  if (Ai().GetActionPercent() > Random::Value()) {
    patrolWaitTime = 0;
    AttackExe(Ai().GetMasterActionSequenceIdsIndex(), 0, [this] { OnAttackCompleted(); });
  } else {
    controlCharacter->Idle();
    ReturnToIdle();
  }
}

void FieldNonPlayerController::OnCurrentActionStart(const MasterAction& action) {
  if (action.initialLookingAtTarget) LookAtTarget();
}

void FieldNonPlayerController::OnAttackCompleted() {
  controlCharacter->Idle();
  // The row changes first, so the stop time below is read from the new row.
  fieldNonPlayerAiController.ChangeNextAi();
  // Keeps the longer pause: with 2 seconds of freeze left, a stop time of 1 changes nothing.
  freezeRemainTime = std::max(freezeRemainTime, Ai().GetStopTimeAfterAction());
  if (IsFreeze()) {
    state = State::PostAttack;
  } else {
    ReturnToIdle();
  }
}

void FieldNonPlayerController::SearchTarget(const CharacterList& units) {
  // Replaces the old target even when nobody is found; patrolling, tracking and standing
  // characters then fall back to Idle.
  target = [&]() -> Ref<FieldCharacter> {
    switch (Ai().GetAITargetType()) {
      case MasterAiTargetType::Random: return SearchTargetAtRandom(units);
      case MasterAiTargetType::Near: return SearchNearlyTarget(units);
      case MasterAiTargetType::Far: return SearchFarlyTarget(units);
      case MasterAiTargetType::HpMin: return SearchMinHpTarget(units);
      case MasterAiTargetType::HpMax: return SearchMaxHpTarget(units);
      default: return nullptr;
    }
  }();
}

/// A roll for the hero finds nobody unless the hero is the first one alive; the search then repeats next frame.
Ref<FieldCharacter> FieldNonPlayerController::SearchTargetAtRandom(const CharacterList& units) const {
  const bool wantsPlayer = Random::Value() <= Ai().GetTargetingPlayerPercent();
  Ref<FieldCharacter> player;
  CharacterList allies;
  for (const auto& unit : units) {
    if (!IsLiving(unit)) continue;
    if (unit->GetCharacterType() == FieldCharacterType::Player) player = unit;
    if (wantsPlayer) break;
    if (unit->GetCharacterType() == FieldCharacterType::Ally) allies.push_back(unit);
  }
  // With no living ally to choose, the hero is taken even though the roll went against it.
  if (allies.empty()) return player;
  return allies.size() == 1 ? allies.front() : DrawOneOf(allies);
}

Ref<FieldCharacter> FieldNonPlayerController::DrawOneOf(const CharacterList& units) {
  return units.empty() ? nullptr : units[Random::Range(0, static_cast<int>(units.size()))];
}

Ref<FieldCharacter> FieldNonPlayerController::SearchNearlyTarget(const CharacterList& units) const {
  return SearchLowest(units, [this](const FieldCharacter& unit) { return DistanceTo(unit); });
}

Ref<FieldCharacter> FieldNonPlayerController::SearchFarlyTarget(const CharacterList& units) const {
  // The negation turns the lowest-value search into a farthest search: distances 3 and 8 become -3
  // and -8, so 8 wins.
  return SearchLowest(units, [this](const FieldCharacter& unit) { return -DistanceTo(unit); });
}

Ref<FieldCharacter> FieldNonPlayerController::SearchMinHpTarget(const CharacterList& units) const {
  return SearchLowest(units, [](const FieldCharacter& unit) { return unit.CharacterData()->GetHp(); });
}

Ref<FieldCharacter> FieldNonPlayerController::SearchMaxHpTarget(const CharacterList& units) const {
  return SearchLowest(units, [](const FieldCharacter& unit) { return -unit.CharacterData()->GetHp(); });
}

}  // namespace field
