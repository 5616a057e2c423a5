/*
 * Adds a walking sound and a got-skill effect to the party body. The sound is started and stopped
 * through one stored id, while pausing, resuming and destroying reach the effect as well as the
 * base class.
 */
#include "field/run/bodies/field_hero.h"

#include "data/master/ids/effect_ids.h"
#include "data/master/ids/sound_ids.h"
#include "data/rules/characters/field_character_data.h"
#include "frame/effects/effect_object.h"
#include "frame/sound/sound_manager.h"

namespace field {

std::shared_ptr<IFieldHeroData> FieldHero::HeroData() const {
  return std::dynamic_pointer_cast<IFieldHeroData>(CharacterData());
}

void FieldHero::SetUpInternal() {
  StopWalkSE();
  FieldPartyBody::SetUpInternal();
}

void FieldHero::OnPause() {
  FieldPartyBody::OnPause();
  PauseGotSkill();
}

void FieldHero::OnResume() {
  FieldPartyBody::OnResume();
  ResumeGotSkill();
}

void FieldHero::Destroy() {
  StopWalkSE();
  HideGotSkill();
  FieldPartyBody::Destroy();
}

void FieldHero::ShowGotSkill() {
  // Gives back an effect that is still showing before its reference is overwritten.
  HideGotSkill();
  gotSkillEffect = PlayAttachedEffect(EffectId::GotSkill);
}

void FieldHero::PauseGotSkill() {
  if (gotSkillEffect) gotSkillEffect->Pause();
}

void FieldHero::ResumeGotSkill() {
  if (gotSkillEffect) gotSkillEffect->Resume();
}

void FieldHero::PlayWalkSE() {
  const auto sounds = SoundManager::Instance();
  // A negative id means that no walk sound is held, so repeated run triggers do not stack sounds.
  if (walkSeUniqueId < 0 && sounds) walkSeUniqueId = sounds->Play(SoundId::WalkSE);
}

void FieldHero::StopWalkSE() {
  const auto sounds = SoundManager::Instance();
  if (walkSeUniqueId >= 0 && sounds) sounds->Stop(walkSeUniqueId);
  // Cleared even without a sound manager, so a later run can start the sound again.
  walkSeUniqueId = NoSound;
}

}  // namespace field
