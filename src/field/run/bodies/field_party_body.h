/*
 * Joins the loaded body to a hero's model and holds the barrier effect. A subclass that overrides
 * setup, pause, resume or Destroy must call this class's version too, or the model or the barrier
 * is left out.
 */
#pragma once

#include "field/run/bodies/field_hero_model.h"
#include "field/run/bodies/field_loaded_body.h"

namespace field {

/// What the hero's body and the ally's share: a hero's model, and the barrier skill's effect.
class FieldPartyBody : public FieldLoadedBody {
 public:
  Ref<CharacterModel> GetCharacterModel() const override { return heroModel.characterModel; }
  void ShowModel() override { heroModel.ShowModel(); }
  void HideModel() override { heroModel.HideModel(); }
  void ShowBarrier() override;
  void HideBarrier() override { ReturnEffect(barrierEffect); }
  void PauseBarrier();
  void ResumeBarrier();
  void Reset() override;
  void Destroy() override;

 protected:
  void SetUpInternal() override { heroModel.SetUp(); }
  void OnPause() override;
  void OnResume() override;

 private:
  std::string GetModelAssetPath() const override;
  Ref<CapsuleCollider> InitModel(Ref<Node> agentObj, Ref<Node> body) override;

  // Held by value, but its references stay empty until InitModel.
  FieldHeroModel heroModel;
  Ref<EffectObject> barrierEffect;
};

}  // namespace field
