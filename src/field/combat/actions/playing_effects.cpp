/*
 * Keeps a list of running effects, passes time, speed and pauses on to them, and empties the list
 * either by returning them or by destroying them.
 */
#include "field/combat/actions/playing_effects.h"

#include "field/combat/characters/field_character.h"
#include "frame/effects/effect_object.h"

namespace field {

void PlayingEffects::ForEach(auto visit) {
  for (auto effect = effects.rbegin(); effect != effects.rend(); ++effect) {
    if (*effect) visit(*effect);
  }
}

void PlayingEffects::OnUpdate(float delta) {
  ForEach([delta](Ref<EffectObject>& effect) {
    // A true result from the effect's update is what sends it back.
    if (effect->OnUpdate(delta)) FieldCharacter::ReturnEffect(effect);
  });
  // Erasing waits until the walk is over, because removing entries during it would invalidate the
  // iterators.
  std::erase_if(effects, [](const auto& effect) { return !effect; });
}

void PlayingEffects::Clear() {
  ForEach(FieldCharacter::ReturnEffect);
  effects.clear();
}

void PlayingEffects::Destroy() {
  ForEach([](const auto& effect) { effect->Destroy(); });
  effects.clear();
}

void PlayingEffects::ChangeGameSpeed(float speed) {
  ForEach([speed](const auto& effect) { effect->ChangeGameSpeed(speed); });
}

void PlayingEffects::Pause() {
  ForEach([](const auto& effect) { effect->Pause(); });
}

void PlayingEffects::Resume() {
  ForEach([](const auto& effect) { effect->Resume(); });
}

}  // namespace field
