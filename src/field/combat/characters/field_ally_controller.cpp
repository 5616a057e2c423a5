/*
 * Each update chooses between the inherited fighting logic and walking back to the character set
 * as defaultFollowingTarget. The choice depends on whether a unit is living and on how far the
 * ally has strayed, with a longer allowance while it has a target. FollowPlayer drops that target,
 * so the distance check and the follow step influence each other through it. Target searches are
 * narrowed around the followed character before the inherited search runs.
 */
#include "field/combat/characters/field_ally_controller.h"

#include <algorithm>

#include "data/master/master_loader.h"
#include "data/master/rows/characters.h"
#include "field/run/bodies/field_ally.h"
#include "field/run/worldui/field_character_ui_controller.h"
#include "frame/utility/math_utility.h"

namespace field {

void FieldAllyController::InitInternal(Ref<FieldObjectUIContainer> uiContainer) {
  const auto ally = MasterLoader::RequireAlly(ControlAllyData()->MasterAllyId());
  fieldNonPlayerAiController.Init(*controlCharacter, ally->masterAiListIds);
  InitUIController(controlCharacter->GetNode().AddComponent<FieldAllyUIController>(), uiContainer);
  CreateHpGauge();
  CreateElementBalls();
}

void FieldAllyController::RegisterDiyingCallbacks(Action<> onDied, Action<> onAnnihilated) {
  RegisterDiedCallback(std::move(onDied));
  RegisterDeathInvinsibleModelCallback(std::move(onAnnihilated));
}

Ref<FieldAlly> FieldAllyController::GetControlAlly() const { return controlCharacter.As<FieldAlly>(); }

// Null when the data is not ally data. The callers here dereference the result directly, so the
// controller has to be set up with IFieldAllyData.
std::shared_ptr<IFieldAllyData> FieldAllyController::ControlAllyData() const {
  return std::dynamic_pointer_cast<IFieldAllyData>(ControlCharacterData());
}

bool FieldAllyController::KeepsToPlayer() const {
  return defaultFollowingTarget && fieldNonPlayerAiController.GetAIType() == MasterAiType::GeneralAlly;
}

bool FieldAllyController::IsShouldAllyReturnToPlayer() const {
  if (!KeepsToPlayer()) return false;
  const auto ally = ControlAllyData();
  // With a minimum of 3 and a maximum of 8, an ally 5 away fights on while it has a target but
  // turns back without one. Once past 8 it loses its target in FollowPlayer, so it then has to
  // come within 3 again.
  const float leash = target ? ally->GetTrackingAllyMaxDistance() : ally->GetTrackingAllyMinDistance();
  return DistanceTo(*defaultFollowingTarget) > leash;
}

bool FieldAllyController::IsCanOnUpdateState(const CharacterList& units) const {
  return !IsShouldAllyReturnToPlayer() && std::ranges::any_of(units, IsLiving);
}

void FieldAllyController::OnUpdateState(float delta, const CharacterList& units) {
  if (IsCanOnUpdateState(units)) return FieldNonPlayerController::OnUpdateState(delta, units);
  if (!defaultFollowingTarget || IsUnableToBattle()) return;
  FollowPlayer(delta);
  // The inherited update is skipped on this path, so the body is advanced here; this is what plays
  // the turn that FollowPlayer starts.
  controlCharacter->OnUpdate(delta);
}

void FieldAllyController::FollowPlayer(float delta) {
  target = nullptr;
  const Vector3 playerPosition = defaultFollowingTarget->Position();
  if (DistanceTo(*defaultFollowingTarget) <= GetControlCharacterAgentRadius() * ApproachPlayerDistance) {
    state = State::Idle;
    CancelMove();
    controlCharacter->LookAt(playerPosition, LookAtTargetSeconds);
    controlCharacter->Idle();
    // Refilled on each update spent near the player, so the ally sets off only after the player
    // has been out of reach for a while. With updates of 0.25 seconds, 0.75 falls to 0.5, 0.25 and
    // 0, and the third update starts the run.
    waitTimeFollowingPlayer = WaitTimeFollowingPlayerDuration;
    return;
  }

  waitTimeFollowingPlayer -= delta;
  if (waitTimeFollowingPlayer > 0) return;
  state = State::Move;
  controlCharacter->SetAgentDestination(playerPosition);
  controlCharacter->Run();
}

void FieldAllyController::SearchTarget(const CharacterList& units) {
  if (!KeepsToPlayer()) return FieldNonPlayerController::SearchTarget(units);
  const Vector3 playerPosition = defaultFollowingTarget->Position();
  const float reach = ControlAllyData()->GetTrackingAllyMaxDistance();
  CharacterList nearPlayer;
  // Measured from the player, not from the ally, so the ally does not pick a target that would
  // draw it too far away. Both sides are squared: a reach of 8 compares against 64.
  std::ranges::copy_if(units, std::back_inserter(nearPlayer), [&](const Ref<FieldCharacter>& unit) {
    return unit && MathUtility::GetSqrDistance(playerPosition, unit->Position()) < reach * reach;
  });
  FieldNonPlayerController::SearchTarget(nearPlayer);
}

Ref<FieldCharacter> FieldAllyController::SearchTargetAtRandom(const CharacterList& units) const {
  CharacterList living;
  std::ranges::copy_if(units, std::back_inserter(living), IsLiving);
  return DrawOneOf(living);
}

void FieldAllyController::HealOrResurrect(int amount, const OptionalText& uiParam) {
  if (ControlCharacterData()->IsDead()) {
    // Die switched off the body's collisions and agent, and Resurrect switches them on again; the
    // data is revived after that.
    controlCharacter->ShowModel();
    controlCharacter->Resurrect(FieldCharacter::BlendTime, nullptr);
    ControlCharacterData()->ResurrectHeal(amount);
    CreateHpGauge();
    state = State::Idle;
    ShowHealUI(uiParam);
  } else {
    Heal(amount, uiParam);
  }
  RecoverFromDefeat();
}

}  // namespace field
