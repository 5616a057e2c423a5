/*
 * Passes model work to the hero model and keeps the barrier effect in step with it. Pausing and
 * resuming act on both, and Destroy gives the effect back before the loaded body releases its
 * model.
 */
#include "field/run/bodies/field_party_body.h"

#include "data/master/ids/effect_ids.h"
#include "data/rules/characters/field_character_data.h"
#include "field/run/bodies/models/character_model.h"
#include "frame/effects/effect_object.h"

namespace field {

std::string FieldPartyBody::GetModelAssetPath() const {
  return CharacterModel::GetHeroAssetPath(CharacterData()->GetCharacterAssetName());
}

Ref<CapsuleCollider> FieldPartyBody::InitModel(Ref<Node> agentObj, Ref<Node> body) {
  heroModel.Init(agentObj, body);
  return heroModel.modelCollider;
}

void FieldPartyBody::ShowBarrier() {
  // Gives back a barrier that is already showing, so a second call does not lose track of it.
  HideBarrier();
  barrierEffect = PlayAttachedEffect(EffectId::SkillBarrier);
}

void FieldPartyBody::PauseBarrier() {
  // Pausing can happen with no barrier showing.
  if (barrierEffect) barrierEffect->Pause();
}

void FieldPartyBody::ResumeBarrier() {
  if (barrierEffect) barrierEffect->Resume();
}

void FieldPartyBody::OnPause() {
  heroModel.Pause();
  PauseBarrier();
}

void FieldPartyBody::OnResume() {
  heroModel.Resume();
  ResumeBarrier();
}

void FieldPartyBody::Reset() {
  FieldLoadedBody::Reset();
  heroModel.Reset();
}

void FieldPartyBody::Destroy() {
  HideBarrier();
  FieldLoadedBody::Destroy();
}

}  // namespace field
