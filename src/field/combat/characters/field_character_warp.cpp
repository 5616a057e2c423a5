/*
 * Moves a character by making it vanish in one place and reappear in another. `Warp` records the
 * goal and both durations, and `UpdateWarp` then advances the phases frame by frame: Vanishing,
 * Arriving, Reappearing, None. The agent jumps when the first phase runs out, and the character is
 * absent until the second has ended. The effects play only if `InitWarpEffects` has created them.
 */
#include "engine/navigation/nav_mesh_agent.h"
#include "field/combat/characters/field_character.h"
#include "field/run/bodies/models/character_model.h"
#include "frame/effects/effect_object.h"

namespace field {

void FieldCharacter::InitWarpEffects(Ref<Node> parent) {
  const auto create = [&parent](Ref<EffectObject>& effect, std::optional<int> id) {
    // An effect that exists is kept, so a repeated call creates no second one; a missing id leaves
    // the reference null, which `PlayWarpEffect` accepts.
    if (!effect && id) effect = EffectObject::Create(*id, parent, EffectManagedLevel::Battle);
  };
  create(startWarpEffect, TryGetBeginningWarpEffectId());
  create(endWarpEffect, TryGetEndingWarpEffectId());
}

void FieldCharacter::Warp(Vector3 target) {
  if (!GetCharacterModel()) return;
  ClearAgentDestination();
  ModelNode().SetLocalScale(RestScale());
  warpState = WarpState::Vanishing;
  // The goal keeps the character's present height.
  warpPos = target.WithY(Position().y);
  // A missing duration counts as 0, and such a warp still takes two updates, one for each phase.
  beginningWarpRemaining = TryGetBeginningWarpDuration().value_or(0);
  endingWarpRemaining = TryGetEndingWarpDuration().value_or(0);
  Idle();
  SetPresent(false);
  PlayWarpEffect(startWarpEffect);
}

/// The model shrinks over the last second of the first phase, and grows over the last second of the second.
void FieldCharacter::UpdateWarp(float delta) {
  if (!IsWarping() || !GetCharacterModel()) return;

  if (warpState == WarpState::Vanishing) {
    beginningWarpRemaining -= delta;
    // The clamp keeps full size until one second is left: 1.5 s gives scale 1, 0.4 s gives 0.4.
    ModelNode().SetLocalScale(RestScale() * Clamp01(beginningWarpRemaining));
    if (beginningWarpRemaining > 0) return;
    warpState = WarpState::Arriving;
    agent->Warp(warpPos);
    return;
  }

  if (warpState == WarpState::Arriving) {
    // Played one update after the agent's jump, so the effect is attached at the new place.
    PlayWarpEffect(endWarpEffect);
    warpState = WarpState::Reappearing;
  }
  endingWarpRemaining -= delta;
  ModelNode().SetLocalScale(RestScale() * (1 - Clamp01(endingWarpRemaining)));
  if (endingWarpRemaining > 0) return;
  // A character that died during the warp stays absent.
  SetPresent(!IsDead());
  ClearAgentDestination();
  warpState = WarpState::None;
}

void FieldCharacter::PlayWarpEffect(const Ref<EffectObject>& effect) const {
  if (!effect) return;
  // Stopping parks the effect out of sight, so it has to come first.
  effect->Stop();
  AttachEffect(*effect);
  effect->Play();
}

}  // namespace field
