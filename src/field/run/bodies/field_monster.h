/*
 * Stands between the loaded body and a particular kind of monster: a subclass names the asset, and
 * this class turns the name into a path and a mounted model.
 */
#pragma once

#include "field/run/bodies/field_loaded_body.h"

namespace field {

/// A body with a monster's model.
class FieldMonster : public FieldLoadedBody {
 public:
  virtual std::string GetMonsterAssetName() const = 0;

  Ref<CharacterModel> GetCharacterModel() const override { return bodyModel; }
  void ShowModel() override;
  void HideModel() override;
  void Reset() override;

 private:
  std::string GetModelAssetPath() const override;
  Ref<CapsuleCollider> InitModel(Ref<Node> agentObj, Ref<Node> body) override;
  void SetUpInternal() override;
  void OnPause() override;
  void OnResume() override;

  // Empty until InitModel mounts the model.
  Ref<CharacterModel> bodyModel;
};

}  // namespace field
